#pragma once
/// The tweens and delayed calls of one mini-game, made through the game's group (so that its defaults, its pause
/// and its "stop all" still reach them) and remembered, so that the mini-game can stop all of its own at once when
/// it is left, at any moment of a cascade, a deal or a win.

#include <functional>
#include <vector>

#include "runtime/time/TimerHandle.h"
#include "runtime/time/TweenRef.h"
#include "runtime/time/Tweens.h"

namespace games {

class SceneTweens {
public:
    explicit SceneTweens(runtime::Tweens& tweens) : tweens_(tweens) {}
    ~SceneTweens() { stopAll(); }
    SceneTweens(const SceneTweens&) = delete;
    SceneTweens& operator=(const SceneTweens&) = delete;

    runtime::TweenRef to(runtime::DisplayObject& target, double seconds, const runtime::TweenValues& values,
                         runtime::TweenOptions options = {});
    runtime::TweenRef fromTo(runtime::DisplayObject& target, double seconds, const runtime::TweenValues& start,
                             const runtime::TweenValues& end, runtime::TweenOptions options = {});
    /// Calls `fn` after `seconds` of game time, unless the mini-game stops first.
    void after(double seconds, std::function<void()> fn);
    /// A delayed call whose handle the caller keeps, to cancel it on its own.
    runtime::TimerHandle delayed(double seconds, std::function<void()> fn)
    {
        return tweens_.delayedCall(seconds, std::move(fn));
    }

    /// Stops every tween and call made here, without their completions.
    void stopAll();
    /// Tweens and calls still to run.
    int running() const;

private:
    runtime::TweenRef keep(runtime::TweenRef tween);
    void prune();

    runtime::Tweens& tweens_;
    std::vector<runtime::TweenRef> tweensMade_;
    std::vector<runtime::TimerHandle> calls_;
};

}  // namespace games
