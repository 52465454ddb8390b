/*
 * Runs one slot: an entry slides in with a new bar, and on removal it slides out while the bar
 * ends at once. The leaving entry stays a child until its fade completes, though entry_ is already
 * empty, so the slot can take the next entry meanwhile.
 */
#include "games/play/panel/SlotItem.h"

#include "games/core/Game.h"
#include "games/play/panel/BaseTimeBar.h"

namespace games {

namespace {

constexpr double SLIDE_SECONDS = 0.4;
constexpr double RISE = 50;

}  // namespace

SlotItem::SlotItem(Game& game) : game_(game)
{
    setMouseChildren(false);
}

void SlotItem::addItem(const runtime::Ref<runtime::DisplayObject>& entry)
{
    entry_ = entry;
    const double height = entry->height();
    // Starts one height too low: an entry 40 high begins at y 70 and slides to 30, which puts its
    // middle at 50.
    entry->setPosition(ENTRY_CENTRE.x - entry->width() / 2, ENTRY_CENTRE.y + height / 2);
    addChild(entry);
    game_.tweens().to(*entry, SLIDE_SECONDS, {.y = entry->y() - height});
    endBar();
    bar_ = runtime::make<BaseTimeBar>(game_, slotBarSpec());
    bar_->setPosition(BAR_AT.x, BAR_AT.y);
    addChild(bar_);
    bar_->init();
}

void SlotItem::removeItem()
{
    if (entry_) {
        // Weak, so that the tween's callback does not keep the entry alive.
        runtime::Weak<runtime::DisplayObject> leaving = entry_;
        runtime::TweenOptions options;
        options.onComplete = [leaving] {
            if (auto gone = leaving.lock()) {
                gone->removeFromParent();
            }
        };
        game_.tweens().to(*entry_, SLIDE_SECONDS, {.y = entry_->y() - RISE, .alpha = 0}, std::move(options));
        entry_.reset();
    }
    endBar();
}

int SlotItem::getItemScore() const
{
    return bar_ ? bar_->currentStart() : 0;
}

void SlotItem::endBar()
{
    if (bar_) {
        bar_->destroy();
        bar_.reset();
    }
}

void SlotItem::destroy()
{
    endBar();
    // Covers entries still fading out, which entry_ no longer names.
    for (const auto& child : children()) {
        game_.tweens().killTweensOf(*child);
    }
    removeChildren();
    entry_.reset();
    removeFromParent();
}

}  // namespace games
