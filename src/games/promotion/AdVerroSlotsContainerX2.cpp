/*
 * Scrolls a row of games by moving one container under a fixed mask and reusing a few slot
 * objects. Arrow clicks go through moveBy, a tween and finishMove, drags through onMove, and both
 * end in changeSlot, which clamps the position and calls stepOnce for each slot boundary crossed.
 * Slot i shows game currentIndex_ + i at x = (currentIndex_ + i) * PITCH, and currentValue_ is the
 * negative of currentIndex_. An arrow move has to be finished before another move or a drag
 * begins, since both work from the container's position.
 */
#include "games/promotion/AdVerroSlotsContainerX2.h"

#include <algorithm>
#include <cmath>

#include "games/promotion/AdVerro.h"
#include "games/promotion/AdVerroNativeButton.h"
#include "games/promotion/AdVerroSlot.h"
#include "games/promotion/AdVerroUtils.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/time/Tweens.h"

namespace games {
namespace {

constexpr double PITCH = AdVerroSlot::SLOT_WIDTH;
/// The gap between the left arrow and the view, beside the margin.
constexpr double VIEW_GAP = 20;
/// Parts of a slot smaller than this count as none, so that rounding never asks for an extra move.
constexpr double EPSILON = 1e-6;
constexpr double CLIP_MARGIN = 1;

}  // namespace

AdVerroSlotsContainerX2::AdVerroSlotsContainerX2(PromotionView view, std::vector<AdVerroData> games,
                                                 std::vector<std::function<void()>> handlers)
    : view_(std::move(view)), games_(std::move(games)), handlers_(std::move(handlers))
{
    // Makes handlers_[game] a valid index for each game: missing handlers become empty functions,
    // which the slot does not call, and surplus ones are dropped.
    handlers_.resize(games_.size());
}

AdVerroSlotsContainerX2::~AdVerroSlotsContainerX2() = default;

void AdVerroSlotsContainerX2::created()
{
    Sprite::created();
    setName("promotionStrip");
    auto& cache = view_.adVerro.graphicsMgr();
    if (cache.hasAsset(CONTAINER_X2_ARROW_LEFT) || cache.hasAsset(CONTAINER_X2_ARROW_RIGHT)) {
        build();
        return;
    }
    const std::string folder = view_.adVerro.getResourcePath();
    arrowsLoading_ = cache.loadAssets({folder, folder},
                                      {std::string(CONTAINER_X2_ARROW_LEFT), std::string(CONTAINER_X2_ARROW_RIGHT)},
                                      [life = lifeToken(), this] {
                                          if (!life.expired()) {
                                              build();
                                          }
                                      });
}

void AdVerroSlotsContainerX2::build()
{
    auto& cache = view_.adVerro.graphicsMgr();
    // Both arrows are made enabled and follow no promotion, so scrolling works without a
    // connection.
    auto arrow = [&](std::string_view name, void (AdVerroSlotsContainerX2::*handler)()) {
        auto picture = runtime::make<runtime::Bitmap>(cache.getAsset(name), true);
        auto button = runtime::make<AdVerroNativeButton>(
            view_.tweens, picture, [this, handler] { (this->*handler)(); }, true);
        button->setY(CONTAINER_HEIGHT / 2 - button->height() / 2);
        return button;
    };
    leftArrow_ = arrow(CONTAINER_X2_ARROW_LEFT, &AdVerroSlotsContainerX2::onLeft);
    leftArrow_->setName("arrowLeft");
    leftArrow_->setX(CONTAINER_DISPLAY_OFFSET);
    rightArrow_ = arrow(CONTAINER_X2_ARROW_RIGHT, &AdVerroSlotsContainerX2::onRight);
    rightArrow_->setName("arrowRight");
    rightArrow_->setX(CONTAINER_WIDTH - rightArrow_->width() - CONTAINER_DISPLAY_OFFSET);

    content_ = runtime::make<runtime::Sprite>();
    content_->setName("promotionView");
    // Clear, but there: a press anywhere in the view starts a drag.
    content_->graphics().beginFill(0x000000, 0);
    content_->graphics().drawRect(0, 0, VIEW_WIDTH, CONTAINER_HEIGHT);
    content_->graphics().endFill();
    content_->setX(CONTAINER_DISPLAY_OFFSET + leftArrow_->width() + VIEW_GAP);
    container_ = runtime::make<runtime::Sprite>();
    content_->addChild(container_);
    auto clip = runtime::make<runtime::Sprite>();
    clip->graphics().beginFill(0xffffff);
    // A hair narrower than two pitches, so that the next slot's first column never shows at the clip's edge.
    clip->graphics().drawRect(0, 0, VIEW_WIDTH - CLIP_MARGIN, CONTAINER_HEIGHT);
    clip->graphics().endFill();
    content_->addChild(clip);
    content_->setMask(clip);
    addChild(content_);

    // With four games or fewer each game has its own slot object and nothing is ever reused; the
    // recycling in stepOnce starts at five.
    totalSlots_ = std::min(games_.size(), MOST_SLOTS);
    for (std::size_t index = 0; index < totalSlots_; ++index) {
        auto slot = runtime::make<AdVerroSlot>(view_);
        slot->setX(static_cast<double>(index) * PITCH);
        fill(*slot, index);
        container_->addChild(slot);
        slots_.push_back(slot);
    }
    addChild(leftArrow_);
    addChild(rightArrow_);
    leftArrow_->setVisible(false);
    // One or two games fit the view, so there is neither a right arrow nor a drag listener.
    if (totalSlots_ <= ITEMS_IN_VIEW) {
        rightArrow_->setVisible(false);
    } else {
        content_->listen<runtime::MouseEvent>(runtime::MouseEvents::MOUSE_DOWN, this,
                                              [this](runtime::MouseEvent& event) { onPress(event); });
    }
}

void AdVerroSlotsContainerX2::fill(AdVerroSlot& slot, std::size_t game)
{
    slot.setContent(games_[game]);
    const bool external = AdVerroUtils::checkIfGameUrlIsExternalFunction(games_[game].gameUrl());
    // Set on each fill, also to null, because the slot keeps its handler when its content changes
    // and would otherwise call the previous game's.
    slot.setPlayNowHandler(external ? handlers_[game] : nullptr);
}

double AdVerroSlotsContainerX2::scrollX() const
{
    return container_ ? container_->x() : 0;
}

void AdVerroSlotsContainerX2::onLeft()
{
    if (!leftEnabled_) {
        return;
    }
    // An opposite arrow's move may still be running. Ending it first gives the distance below a
    // settled position to start from; a second click on the same arrow was already turned away
    // above.
    finishMove();
    // The part of a slot hidden past the left edge. At x = -600 it is 600 / 435 - 1, about 0.379,
    // so the move is 165 to the right and ends at -435. Exactly on a boundary it is 0 and becomes
    // a whole slot.
    double part = std::fmod(std::abs(scrollX()) / PITCH, 1.0);
    if (part < EPSILON) {
        part = 1;
    }
    moveBy(PITCH * part, leftEnabled_);
}

void AdVerroSlotsContainerX2::onRight()
{
    if (!rightEnabled_) {
        return;
    }
    finishMove();
    const double slots = std::abs(scrollX()) / PITCH;
    // The part missing up to the next boundary. At x = -600 that is 2 - 1.379, about 0.621, so the
    // move is 270 to the left and ends at -870. Subtracting EPSILON before rounding up keeps a
    // position a hair past a boundary from counting as the next one.
    double part = std::ceil(slots - EPSILON) - slots;
    if (part < EPSILON) {
        part = 1;
    }
    moveBy(-PITCH * part, rightEnabled_);
}

void AdVerroSlotsContainerX2::moveBy(double distance, bool& arrowReady)
{
    arrowReady = false;
    // A non-null pointer means that a move is under way; finishMove uses it both as that test and
    // to re-enable the right arrow button.
    moveArrow_ = &arrowReady;
    moveFrom_ = scrollX();
    moveBy_ = distance;
    // The slot objects are rearranged when the move ends, from where it began.
    move_ = view_.tweens.to(*container_, ANIMATION_TIME, {.x = moveFrom_ + distance},
                            {.onComplete = [this] { finishMove(); }});
}

void AdVerroSlotsContainerX2::finishMove()
{
    if (!moveArrow_) {
        return;
    }
    move_.kill();
    // The tween has already shifted the container, wholly or partly. Going back to the start lets
    // changeSlot apply the full distance exactly once, whether the tween completed or was cut
    // short.
    container_->setX(moveFrom_);
    bool* arrow = moveArrow_;
    moveArrow_ = nullptr;
    changeSlot(moveBy_);
    *arrow = true;
}

void AdVerroSlotsContainerX2::changeSlot(double distance)
{
    if (!container_) {
        return;
    }
    // The comparison guards the unsigned subtraction, which would wrap for fewer than two games.
    // Six games give 4 * 435 = 1740, so x stays between -1740 and 0.
    const double end = games_.size() > ITEMS_IN_VIEW ? static_cast<double>(games_.size() - ITEMS_IN_VIEW) * PITCH : 0;
    const double x = std::clamp(container_->x() + distance, -end, 0.0);
    container_->setX(x);
    rightArrow_->setVisible(x > -end);
    leftArrow_->setVisible(x < 0);
    // Six games at x = -900 give -2.07, cut to -2. From 0 that takes two steps: the first slot
    // object moves to 1740 with game 4, the next to 2175 with game 5.
    const int boundary = static_cast<int>(std::trunc(x / PITCH));
    // One boundary at a time, so that a long drag step keeps the slot objects in step.
    while (boundary != currentValue_) {
        const int before = currentValue_;
        stepOnce(currentValue_ < boundary ? 1 : -1);
        // stepOnce changes nothing once the last game has a slot, though the boundary can still
        // lie further on. With six games at x = -1305 the boundary is -3 while currentValue_ stays
        // at -2, and the loop would never end without this check.
        if (currentValue_ == before) {
            break;
        }
    }
}

void AdVerroSlotsContainerX2::stepOnce(int towards)
{
    if (towards > 0) {
        if (currentIndex_ == 0) {
            currentValue_ += 1;
            return;
        }
        --currentIndex_;
        auto slot = slots_.back();
        slots_.pop_back();
        // The vector stays ordered from left to right, so its front gives the position for the
        // slot object taken from the back.
        slot->setX(slots_.front()->x() - PITCH);
        slots_.insert(slots_.begin(), slot);
        currentValue_ += 1;
        fill(*slot, currentIndex_);
        return;
    }
    if (currentIndex_ + totalSlots_ >= games_.size()) {
        return;
    }
    ++currentIndex_;
    auto slot = slots_.front();
    slots_.erase(slots_.begin());
    slot->setX(slots_.back()->x() + PITCH);
    slots_.push_back(slot);
    currentValue_ -= 1;
    fill(*slot, currentIndex_ + totalSlots_ - 1);
}

void AdVerroSlotsContainerX2::onPress(runtime::MouseEvent& event)
{
    finishMove();
    mouseSrcX_ = event.stageX();
    // A second press during a drag only resets the reference point; connecting again would apply
    // each pointer movement twice.
    if (dragging_ || !stage()) {
        return;
    }
    dragging_ = true;
    dragStage_ = stage()->weak_from_this();
    // Listening on the stage rather than the view keeps the drag going, and lets it end, when the
    // pointer leaves the view.
    stage()->listen<runtime::MouseEvent>(runtime::MouseEvents::MOUSE_MOVE, this,
                                         [this](runtime::MouseEvent& moved) { onMove(moved); });
    stage()->listen(runtime::MouseEvents::MOUSE_UP, this, [this] { onRelease(); });
}

void AdVerroSlotsContainerX2::onMove(runtime::MouseEvent& event)
{
    const double now = event.stageX();
    changeSlot(now - mouseSrcX_);
    // Updated even when changeSlot clamped the step, so that a drag turning back at either end
    // moves the strip at once.
    mouseSrcX_ = now;
}

void AdVerroSlotsContainerX2::onRelease()
{
    stopDragging();
}

void AdVerroSlotsContainerX2::stopDragging()
{
    // The stage that heard the drag, even when the strip has left it since.
    if (const auto dragStage = dragStage_.lock()) {
        dragStage->offAll(this);
    }
    dragStage_.reset();
    dragging_ = false;
}

void AdVerroSlotsContainerX2::destroy()
{
    stopDragging();
    arrowsLoading_.cancel();
    move_.kill();
    // Cleared without applying the move, so that a later finishMove has nothing to complete.
    moveArrow_ = nullptr;
    for (const auto& slot : slots_) {
        slot->destroy();
    }
    // build creates both arrows together, so testing one is enough for both.
    if (leftArrow_) {
        leftArrow_->destroy();
        rightArrow_->destroy();
    }
    if (content_) {
        content_->offAll(this);
    }
    removeFromParent();
}

}  // namespace games
