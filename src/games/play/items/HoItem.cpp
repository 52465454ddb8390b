/*
 * Carries an item from being chosen, through its tap, to the end of its take. `setActive` adds the
 * click listener, `makeLive` lets the mouse through, and `onItemClick` marks the item taken and
 * starts either the burst or the flight. Both ways end in `finishTake`, which hides the item and
 * posts the closing event. Tweens and timers call back through a plain `this`, so `destroy` has to
 * end them before the item goes.
 */
#include "games/play/items/HoItem.h"

#include <cmath>

#include "games/core/CustomEvents.h"
#include "games/core/Game.h"
#include "games/core/SymbolArt.h"
#include "games/play/effects/Ball.h"
#include "games/play/effects/BitmapExplosion.h"
#include "games/play/items/Flight.h"
#include "games/play/rules/ItemWords.h"
#include "runtime/display/Shape.h"
#include "runtime/input/MouseEvent.h"

namespace games {

namespace {

constexpr double SHRINK_TO = 0.4;
constexpr double SHRINK_SECONDS = 0.6;
constexpr double LINGER_SECONDS = 0.4;
constexpr double GLOW_SECONDS = 0.8;
constexpr std::uint32_t GLOW_COLOUR = 0xFF9933;
constexpr double GLOW_TINT = 0.6;
constexpr double GLOW_GROWTH = 1.4;

}  // namespace

HoItem::HoItem(Game& game, const ItemStyle& style, const runtime::Ref<runtime::Picture>& picture, std::string name)
    : game_(game), style_(style), name_(std::move(name)), texture_(runtime::make<runtime::Bitmap>(picture, true))
{
    setName(name_);
    setMouseEnabled(false);
    setMouseChildren(false);
    if (style_.placement == ItemPlacement::Centre && picture) {
        // Rounded down to whole units: an 80 by 60 picture is placed at (-40, -30), which puts its
        // middle on the origin.
        texture_->setPosition(std::floor(-picture->width() / 2), std::floor(-picture->height() / 2));
    }
}

HoItem::~HoItem() = default;

void HoItem::created()
{
    addChild(texture_);
    addTapSquare();
}

void HoItem::addTapSquare()
{
    auto square = runtime::make<runtime::Shape>();
    // Alpha 0 keeps the square unseen while its filled area still takes taps, which helps with
    // tiny pictures.
    square->graphics().beginFill(0x000000, 0);
    square->graphics().drawRect(-TAP_REACH, -TAP_REACH, 2 * TAP_REACH, 2 * TAP_REACH);
    square->graphics().endFill();
    addChild(square);
}

void HoItem::setActive(bool active)
{
    active_ = active;
    // The flag keeps a repeated choice from adding a second listener or switching a live item's
    // mouse off again. Unchoosing leaves the listener in place, and `onClick` then ignores the
    // tap.
    if (active && !listening_) {
        on(runtime::MouseEvents::CLICK, this, &HoItem::onClick);
        listening_ = true;
        setMouseEnabled(false);
        setMouseChildren(false);
    }
}

void HoItem::makeLive()
{
    setMouseEnabled(true);
}

void HoItem::stopListening()
{
    if (listening_) {
        off(runtime::MouseEvents::CLICK, this, &HoItem::onClick);
        listening_ = false;
    }
}

void HoItem::onClick()
{
    if (active_) {
        onItemClick();
    }
}

void HoItem::onItemClick()
{
    // A tap may come in the middle of a hint, so the glow is cleared before the take begins.
    setFilters({});
    stopListening();
    // Set before the event is posted, so that listeners asking `taken` or `getItem` already see
    // the item as found.
    taken_ = true;
    take();
    playTakeSound();
    setMouseEnabled(false);
    postObject(*this, CustomEvents::ITEM_CLICKED, *this);
}

void HoItem::playTakeSound() const
{
    game_.sounds().playEffect(Sounds::TAKE_ITEM);
}

std::string HoItem::getPanelText() const
{
    return lowerCase(displayName.empty() ? name() : displayName);
}

void HoItem::take()
{
    if (style_.take == TakeAnimation::Flight) {
        fly();
    } else {
        burst();
    }
}

void HoItem::burst()
{
    auto tiles = runtime::make<BitmapExplosion>(game_.timers(), game_.random(), texture_->picture());
    tiles->setPosition(width() / 2, std::trunc(height() / 2));
    if (runtime::Container* room = parent()) {
        // Brought to the front so that the tiles are not covered by neighbouring items.
        room->setChildIndex(*this, room->numChildren() - 1);
    }
    removeChild(*texture_);
    addChild(tiles);
    runtime::TweenOptions shrink;
    shrink.ease = runtime::Ease::backIn;
    // The item is reported about 0.6 + 0.4 = 1 second after the tap; the handle is kept so that
    // `destroy` can cancel the wait.
    shrink.onComplete = [this] { lingering_ = game_.tweens().delayedCall(LINGER_SECONDS, [this] { finishTake(); }); };
    game_.tweens().to(*this, SHRINK_SECONDS, {.scale = SHRINK_TO}, std::move(shrink));
}

void HoItem::fly()
{
    // Both functions are copied here, before the click event is posted, so they must be set before
    // the tap; setting them from a click listener is too late for this flight.
    games::fly(game_, *this, {flightTarget, onSecondLeg, [this] { finishTake(); }});
}

void HoItem::finishTake()
{
    setVisible(false);
    postObject(*this, CustomEvents::ITEM_TAKEN, *this);
}

void HoItem::showHint()
{
    runtime::TweenValues glowing{.glow = runtime::GlowValues{GLOW_COLOUR, 1, 11, 11, 12}};
    runtime::TweenValues fading{.glow = runtime::GlowValues{std::nullopt, 0, 10, 10, 5}};
    runtime::TweenOptions first;
    if (style_.glow == HintGlow::Tint) {
        // The tint fades back to strength 0, whereas the growing kind returns to scale 1; each
        // undoes only what it changed.
        glowing.tint = runtime::TintValues{GLOW_COLOUR, GLOW_TINT};
        fading.tint = runtime::TintValues{GLOW_COLOUR, 0};
        first.overwrite = runtime::Overwrite::none;
    } else {
        glowing.scale = GLOW_GROWTH;
        fading.scale = 1;
    }
    first.onComplete = [this, fading] {
        endRing();
        game_.tweens().to(*this, GLOW_SECONDS, fading);
    };
    game_.tweens().to(*this, GLOW_SECONDS, glowing, std::move(first));

    // A second hint may start while the first still shows, and the old ring must leave the room
    // before `ring_` is overwritten.
    endRing();
    if (runtime::Container* room = parent()) {
        const double radius = std::max(width(), height());
        // A top-left item at (100, 200) that measures 60 by 40 gets a ring centred on (130, 220)
        // with a radius of 60.
        const runtime::Point centre = style_.placement == ItemPlacement::Centre
                                          ? runtime::Point{x(), y()}
                                          : runtime::Point{x() + width() / 2, y() + height() / 2};
        auto sparkle = [&game = game_] { return spriteOf(game.symbols(), "blik"); };
        ring_ = runtime::make<Ball>(game_.timers(), game_.tweens(), game_.random(), sparkle, centre, radius);
        // The ring is a child of the room, not of the item, so removing the item does not remove
        // it; `endRing` must.
        room->addChild(ring_);
    }
}

void HoItem::endRing()
{
    if (ring_) {
        ring_->destroy();
        ring_.reset();
    }
}

void HoItem::destroy()
{
    // Killing the tweens first means a take cut short here posts no "item_taken".
    game_.tweens().killTweensOf(*this);
    lingering_.cancel();
    endRing();
    stopListening();
    if (style_.take == TakeAnimation::Burst) {
        removeChildren();
    }
    removeFromParent();
}

}  // namespace games
