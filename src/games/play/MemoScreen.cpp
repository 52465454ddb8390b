/*
 * Counts the preview down on the game's shared ticker. On creation it lays out one holder for each
 * place, starts the clock and subscribes to its ticks; pictures are added to the holders
 * afterwards. The last tick and the close button both end in destroy(), which unsubscribes before
 * the base class tears the scene down.
 */
#include "games/play/MemoScreen.h"

#include "games/core/Game.h"
#include "games/core/Text.h"
#include "games/play/panel/PanelText.h"
#include "games/play/rules/MemoryGrid.h"
#include "runtime/display/Bitmap.h"

namespace games {

namespace {

constexpr std::string_view CLOSE_BUTTON = "close_btn";

}  // namespace

MemoScreen::MemoScreen(Game& game, const MemoryStyle& style) : BaseScene(game, game.layout(style.layout)), style_(style)
{
    setName("memoryPreview");
    // Its sheet takes no taps: the items beneath it can be found while it shows. Only its close button answers.
    setMouseEnabled(false);
}

MemoScreen::~MemoScreen() = default;

void MemoScreen::created()
{
    BaseScene::created();
    const int count = static_cast<int>(game().constants.NUMBER_HO_ITEMS);
    for (int place = 0; place < count; ++place) {
        auto holder = runtime::make<runtime::Container>();
        const runtime::Point at = memoryPlace(style_.grid, place, count);
        holder->setPosition(at.x, at.y);
        holder->setMouseEnabled(false);
        holder->setMouseChildren(false);
        addChild(holder);
        places_.push_back(holder);
    }
    game().ticker().startTime();
    game().ticker().on(CustomEvents::TIME_TICK, this, &MemoScreen::onTick);
    count_ = centredText(game(), style_.countdownPrefix + std::to_string(SHOWN_TICKS), style_.countdown);
    addChild(count_);
    if (style_.caption) {
        addChild(centredText(game(), style_.caption->first, style_.caption->second));
    }
}

// Places exist only after created() has run; a place outside them, or a null picture, is ignored.
void MemoScreen::addItem(const runtime::Ref<runtime::Picture>& picture, int place, const std::string& name)
{
    if (place < 0 || place >= static_cast<int>(places_.size()) || !picture) {
        return;
    }
    auto shown = runtime::make<runtime::Bitmap>(picture, true);
    shown->setName(name);
    places_[static_cast<std::size_t>(place)]->addChild(shown);
}

void MemoScreen::onTick()
{
    // The test comes before the count: ticks 1 to 10 show 9 down to 0, and the eleventh closes the
    // screen, so the zero stays up for one tick.
    if (counted_ >= SHOWN_TICKS) {
        destroy();
        return;
    }
    ++counted_;
    showCount();
}

void MemoScreen::showCount()
{
    count_->updateText(style_.countdownPrefix + std::to_string(SHOWN_TICKS - counted_));
}

void MemoScreen::btnClick(const ButtonClick& click)
{
    if (click.name == CLOSE_BUTTON) {
        destroy();
    }
}

void MemoScreen::destroy()
{
    // The button and the clock can both ask for closing; the flag keeps a second call from
    // renewing the ticker again, which could disturb a clock already in use.
    if (closed_) {
        return;
    }
    closed_ = true;
    game().ticker().off(CustomEvents::TIME_TICK, this, &MemoScreen::onTick);
    if (style_.endsClock) {
        game().ticker().renew();
    }
    BaseScene::destroy();
}

}  // namespace games
