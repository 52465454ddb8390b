/*
 * Shows a picture that turns in steps on a repeating real-time timer. Each step works out the
 * angle afresh from the time since the overlay appeared.
 */
#include "games/minigames/SpecialOverlay.h"

#include "games/core/Game.h"
#include "games/core/SymbolArt.h"
#include "runtime/display/Bitmap.h"

namespace games {
namespace {

constexpr double TURN_MS = Special::TURN_SECONDS * 1000;
/// A cross shows through a little, so the stone beneath still tells its colour.
constexpr double CROSS_ALPHA = 0.7;

}  // namespace

SpecialOverlay::SpecialOverlay(Game& game, SpecialKind kind, double since) : game_(game), kind_(kind), since_(since)
{
    setName(kind == SpecialKind::DoubleArrow ? "special_cross" : "special_arrow");
    if (auto picture = pictureOf(game.symbols(), name())) {
        auto art = runtime::make<runtime::Bitmap>(picture, true);
        art->setPosition(-picture->width() / 2, -picture->height() / 2);
        addChild(art);
    }
    setAlpha(kind == SpecialKind::DoubleArrow ? CROSS_ALPHA : 1);
}

void SpecialOverlay::created()
{
    Container::created();
    // Turned once at once, so an overlay given an earlier start does not wait a whole step for its
    // proper angle.
    turn();
    turning_ = game_.timers().every(
        TURN_MS, [this] { turn(); }, 0, runtime::TimerClock::real);
}

void SpecialOverlay::turn()
{
    const double now = game_.timers().nowMs().value_or(0) / 1000;
    // Computed from elapsed time and not added to the last angle, so a late tick catches up: a
    // start at 10 and a clock at 13.2 pass 3.2 seconds.
    setRotation(Special::angleAfter(Special::turnsAfter(now - since_)));
}

void SpecialOverlay::destroy()
{
    // The timer's callback captures this overlay, so it must be cancelled before the overlay can
    // go.
    turning_.cancel();
    removeFromParent();
}

}  // namespace games
