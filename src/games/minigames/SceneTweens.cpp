/*
 * Passes tweens and delayed calls on to the shared group and keeps a handle to each, so that one
 * mini-game's can be stopped without touching others. The lists are thinned as new entries arrive,
 * and stopAll empties them.
 */
#include "games/minigames/SceneTweens.h"

#include <algorithm>

namespace games {
namespace {

/// Finished tweens and calls are forgotten once this many have gathered.
constexpr std::size_t PRUNE_AT = 256;

}  // namespace

runtime::TweenRef SceneTweens::to(runtime::DisplayObject& target, double seconds, const runtime::TweenValues& values,
                                  runtime::TweenOptions options)
{
    return keep(tweens_.to(target, seconds, values, std::move(options)));
}

runtime::TweenRef SceneTweens::fromTo(runtime::DisplayObject& target, double seconds, const runtime::TweenValues& start,
                                      const runtime::TweenValues& end, runtime::TweenOptions options)
{
    return keep(tweens_.fromTo(target, seconds, start, end, std::move(options)));
}

void SceneTweens::after(double seconds, std::function<void()> fn)
{
    // Thinning comes before the new call is added, so the call just made is not examined.
    prune();
    calls_.push_back(tweens_.delayedCall(seconds, std::move(fn)));
}

runtime::TweenRef SceneTweens::keep(runtime::TweenRef tween)
{
    prune();
    tweensMade_.push_back(tween);
    return tween;
}

void SceneTweens::prune()
{
    // Both lists count together: 200 tweens and 55 calls are left alone, one more entry triggers
    // the sweep at the next addition. Only inactive entries go, so the limit does not cap how many
    // may run.
    if (tweensMade_.size() + calls_.size() < PRUNE_AT) {
        return;
    }
    std::erase_if(tweensMade_, [](const runtime::TweenRef& tween) { return !tween.active(); });
    std::erase_if(calls_, [](const runtime::TimerHandle& call) { return !call.active(); });
}

void SceneTweens::stopAll()
{
    // Taken out first, so that anything made while stopping lands in fresh lists.
    auto made = std::move(tweensMade_);
    // The handles now live in local lists, and the members can take new entries while the loops
    // below run.
    auto calls = std::move(calls_);
    for (runtime::TweenRef& tween : made) {
        tween.kill();
    }
    for (runtime::TimerHandle& call : calls) {
        call.cancel();
    }
}

// Counts only what the two lists remember; calls made through delayed are the caller's and are not
// included.
int SceneTweens::running() const
{
    const auto tweens = std::count_if(tweensMade_.begin(), tweensMade_.end(), [](const auto& t) { return t.active(); });
    const auto calls = std::count_if(calls_.begin(), calls_.end(), [](const auto& c) { return c.active(); });
    return static_cast<int>(tweens + calls);
}

}  // namespace games
