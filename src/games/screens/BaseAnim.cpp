#include "games/screens/BaseAnim.h"

#include "games/core/Game.h"
#include "runtime/display/Clip.h"

namespace games {
namespace {

constexpr int FIRST_FRAME = 1;
/// The advance button's opacity while a stage plays and a press would be ignored.
constexpr double WAITING_ALPHA = 0.45;

}  // namespace

void BaseAnim::graphicsAdded()
{
    LayoutScreen::graphicsAdded();
    game().bus().on(CustomEvents::BUTTON_CLICKED, this, &BaseAnim::onButton);
    if (auto* clip = graphicAs<runtime::Clip>(CLIP)) {
        clip->gotoAndStop(FIRST_FRAME);
    }
    playStage(0);
}

int BaseAnim::frame() const
{
    const auto* clip = graphicAs<runtime::Clip>(CLIP);
    return clip ? clip->currentFrame() : 0;
}

void BaseAnim::playStage(std::size_t stage)
{
    auto* clip = graphicAs<runtime::Clip>(CLIP);
    if (!clip) {
        return;
    }
    stage_ = stage;
    // The button is dimmed while a stage plays, so that a press it ignores is not taken for one that went unheard.
    showAdvance(false);
    runtime::TweenOptions options;
    if (stage + 1 == std::size(STAGES)) {
        options.onComplete = [this] { postObject(game().bus(), CustomEvents::MOVIE_ANIMATION_STOP, *this); };
    } else {
        options.onComplete = [this] { showAdvance(true); };
    }
    game().tweens().to(*clip, STAGES[stage].seconds, {.frame = static_cast<double>(STAGES[stage].frame)},
                       std::move(options));
}

void BaseAnim::showAdvance(bool ready)
{
    if (auto* button = graphic(ADVANCE)) {
        button->setAlpha(ready ? 1 : WAITING_ALPHA);
    }
}

void BaseAnim::onButton(ButtonEvent& event)
{
    if (event.data.name != ADVANCE) {
        return;
    }
    // A press counts only where a stage has ended; during a stage, or after the last, it is ignored.
    const int shown = frame();
    for (std::size_t stage = 0; stage + 1 < std::size(STAGES); ++stage) {
        if (stage == stage_ && shown == STAGES[stage].frame) {
            playStage(stage + 1);
            return;
        }
    }
}

void BaseAnim::destroy()
{
    game().bus().offAll(this);
    if (auto* clip = graphicAs<runtime::Clip>(CLIP)) {
        game().tweens().killTweensOf(*clip);
    }
    LayoutScreen::destroy();
}

}  // namespace games
