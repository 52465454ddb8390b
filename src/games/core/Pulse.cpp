#include "games/core/Pulse.h"

#include <memory>

#include "games/core/CustomEvents.h"
#include "games/core/Game.h"

namespace games {
namespace {

constexpr double REST_SCALE = 1;

/// One pulse on its way: each step tweens alongside any other tween of the target and starts the next.
struct PulseRun : std::enable_shared_from_this<PulseRun> {
    Game& game;
    runtime::Weak<runtime::DisplayObject> target;
    PulseSteps steps;
    std::uint32_t started = 0;

    PulseRun(Game& g, runtime::Weak<runtime::DisplayObject> t, PulseSteps s) : game(g), target(std::move(t)), steps(s)
    {
    }

    void up()
    {
        const auto shown = target.lock();
        if (!shown) {
            return;
        }
        if (started == steps.times) {
            game.bus().post(CustomEvents::TWEEN_COMPLETE);
            return;
        }
        // Only the first pulse waits out the delay.
        const double delay = started == 0 ? steps.delay : 0;
        ++started;
        step(*shown, steps.scaleX, steps.scaleY, delay, [run = shared_from_this()] { run->down(); });
    }

    void down()
    {
        if (const auto shown = target.lock()) {
            step(*shown, REST_SCALE, REST_SCALE, 0, [run = shared_from_this()] { run->up(); });
        }
    }

    void step(runtime::DisplayObject& shown, double scaleX, double scaleY, double delay, std::function<void()> next)
    {
        runtime::TweenOptions options;
        options.delay = delay;
        options.overwrite = runtime::Overwrite::none;
        options.onComplete = std::move(next);
        game.tweens().to(shown, steps.seconds, {.scaleX = scaleX, .scaleY = scaleY}, std::move(options));
    }
};

}  // namespace

void scaleTween(Game& game, runtime::DisplayObject& target, PulseSteps steps)
{
    // The run lives in the callbacks of its own tweens, so the game's tweens end it with the rest.
    std::make_shared<PulseRun>(game, target.self<runtime::DisplayObject>(), steps)->up();
}

}  // namespace games
