/*
 * A repeating timer makes sparkles, and each one is tinted, added as a child and handed to a
 * circular tween that removes it at the end. The timer handle and destroyed_ decide whether
 * sending may start, so a ring that was destroyed stays quiet even if it enters the stage again.
 */
#include "games/play/effects/Ball.h"

namespace games {

namespace {

constexpr double SEND_MS = 40;
// With a sparkle every 40 ms and a life of 3 s, about 3000 / 40 = 75 are out at once.
constexpr double ROUND_SECONDS = 3;
constexpr double SPARKLE_SCALE = 0.5;
constexpr double FULL_CHANNEL = 255;
constexpr int EXTRA_TURNS = 1;

}  // namespace

Ball::Ball(runtime::Timers& timers, runtime::Tweens& tweens, runtime::Random& random, SparkleMaker sparkle,
           runtime::Point centre, double radius)
    : timers_(timers), tweens_(tweens), random_(random), sparkle_(std::move(sparkle)), centre_(centre), radius_(radius)
{
    setMouseChildren(false);
}

void Ball::created()
{
    on(runtime::DisplayEvents::ADDED_TO_STAGE, this, &Ball::onEnteredStage);
    on(runtime::DisplayEvents::REMOVED_FROM_STAGE, this, &Ball::onLeftStage);
}

void Ball::onEnteredStage()
{
    if (!destroyed_ && !sending_.active()) {
        sending_ = timers_.every(SEND_MS, [this] { send(); });
    }
}

void Ball::send()
{
    runtime::Ref<runtime::DisplayObject> sparkle = sparkle_ ? sparkle_() : nullptr;
    // A maker that is unset or returns null only skips this turn; the timer keeps running.
    if (!sparkle) {
        return;
    }
    sparkle->setScale(SPARKLE_SCALE);
    runtime::ColorTransform tint;
    tint.redOffset = FULL_CHANNEL;
    tint.greenOffset = FULL_CHANNEL;
    tint.blueOffset = random_.between(0, static_cast<int>(FULL_CHANNEL));
    sparkle->setColorTransform(tint);
    addChild(sparkle);
    runtime::TweenOptions options;
    options.circle = runtime::CirclePath{centre_, radius_, 0, 360, true, EXTRA_TURNS};
    // The callback holds a weak reference, so the tween's own options do not keep the sparkle
    // alive.
    runtime::Weak<runtime::DisplayObject> gone = sparkle;
    options.onComplete = [gone] {
        if (auto done = gone.lock()) {
            done->removeFromParent();
        }
    };
    tweens_.to(*sparkle, ROUND_SECONDS, {}, std::move(options));
}

void Ball::destroy()
{
    destroyed_ = true;
    sending_.cancel();
}

void Ball::onLeftStage()
{
    sending_.cancel();
    // The tweens are killed while children() still lists the sparkles; after removeChildren there
    // would be nothing left to find them by.
    for (const auto& sparkle : children()) {
        tweens_.killTweensOf(*sparkle);
    }
    removeChildren();
}

}  // namespace games
