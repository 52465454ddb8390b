/*
 * Ties the button's mouse switch to a tween over the clip's frames. `start` disables the button
 * and begins the sweep, and the tween's completion calls `ready`, which enables it again. Clip and
 * button are held weakly, so each use first checks that they still exist.
 */
#include "games/play/panel/HintCooldown.h"

#include "games/core/Game.h"

namespace games {

namespace {

constexpr int FIRST_FRAME = 1;

}  // namespace

HintCooldown::HintCooldown(Game& game, runtime::Clip* clip, runtime::DisplayObject* button, CooldownStyle style)
    : game_(game), style_(style)
{
    if (clip) {
        clip_ = clip->self<runtime::Clip>();
        // Without looping, the play from `sweepEnd` in `ready` ends on the last frame instead of
        // running the sweep again.
        clip->setLoops(false);
    }
    if (button) {
        button_ = button->self<runtime::DisplayObject>();
    }
}

void HintCooldown::showReady()
{
    auto clip = clip_.lock();
    if (!clip) {
        return;
    }
    // A style without a ready frame shows readiness by hiding the clip.
    if (style_.readyFrame) {
        clip->gotoAndStop(*style_.readyFrame);
        clip->setVisible(true);
    } else {
        clip->setVisible(false);
    }
}

void HintCooldown::start(double seconds)
{
    running_ = true;
    if (auto button = button_.lock()) {
        button->setMouseEnabled(false);
    }
    auto clip = clip_.lock();
    if (!clip) {
        return;
    }
    clip->setVisible(true);
    clip->gotoAndStop(FIRST_FRAME);
    runtime::TweenOptions options;
    options.onComplete = [this] { ready(); };
    game_.tweens().to(*clip, seconds, {.frame = static_cast<double>(style_.sweepEnd)}, std::move(options));
}

void HintCooldown::ready()
{
    running_ = false;
    if (auto button = button_.lock()) {
        button->setMouseEnabled(true);
    }
    auto clip = clip_.lock();
    if (!clip) {
        return;
    }
    if (style_.readyFrame) {
        clip->gotoAndPlay(style_.sweepEnd);
    } else {
        clip->setVisible(false);
    }
}

void HintCooldown::stop()
{
    if (auto clip = clip_.lock()) {
        // Killing the tween also drops its call to `ready`, which holds a plain `this`; call this
        // before the cooldown object goes.
        game_.tweens().killTweensOf(*clip);
        clip->stop();
    }
    running_ = false;
}

}  // namespace games
