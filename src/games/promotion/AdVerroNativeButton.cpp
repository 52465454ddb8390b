/*
 * Turns mouse events on a picture into a press animation and a handler call, both gated by one
 * enabled flag. The flag starts from the constructor and, when a promotion is followed, is
 * rewritten at its connectivity signal; setEnabled shows it as a filter. created records the
 * resting scale and connects the events, so it has to run before a press can be measured, and
 * destroy undoes those connections.
 */
#include "games/promotion/AdVerroNativeButton.h"

#include "games/promotion/AdVerro.h"
#include "games/promotion/AdVerroUtils.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/time/Tweens.h"

namespace games {

AdVerroNativeButton::AdVerroNativeButton(runtime::Tweens& tweens, runtime::Ref<runtime::Bitmap> picture,
                                         std::function<void()> handler, bool enabled, AdVerro* follows)
    : tweens_(tweens), picture_(std::move(picture)), handler_(std::move(handler)), enabled_(enabled)
{
    if (follows) {
        follows_ = follows->self<AdVerro>();
    }
}

void AdVerroNativeButton::created()
{
    Sprite::created();
    picture_->setSmoothing(true);
    addChild(picture_);
    restScale_ = scaleX();
    setHandCursor(true);
    listen(runtime::MouseEvents::MOUSE_DOWN, this, [this] { press(true); });
    listen(runtime::MouseEvents::MOUSE_UP, this, [this] { press(false); });
    listen(runtime::MouseEvents::ROLL_OUT, this, [this] { press(false); });
    listen(runtime::MouseEvents::CLICK, this, [this] {
        if (enabled_ && handler_) {
            // The handler may destroy this button's screen: keep what it needs.
            const auto handler = handler_;
            handler();
        }
    });
    setEnabled(enabled_);
    if (const auto promotion = follows_.lock()) {
        following_ = promotion->onInternetStatusChanged.connect(*this, [this] {
            if (const auto followed = follows_.lock()) {
                setEnabled(followed->internetConnectionAvailable());
            }
        });
    }
}

void AdVerroNativeButton::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (enabled) {
        setFilters({});
    } else {
        // The flag is already false here, yet this release goes through, because press refuses
        // only a downward press. Without it a button disabled while held would stay small until
        // the pointer lifts or leaves.
        press(false);
        setFilters({AdVerroUtils::grayFilter()});
    }
}

void AdVerroNativeButton::press(bool down)
{
    if (down && !enabled_) {
        return;
    }
    const double target = down ? restScale_ * PRESSED_SCALE : restScale_;
    // Mouse-up and roll-out can both ask for the same release, and a button already at its target
    // starts no tween. With a resting scale of 1 the two targets are 0.95 and 1.
    if (scaleX() == target) {
        return;
    }
    pressTween_ = tweens_.to(*this, PRESS_SECONDS, {.scale = target}, {.ease = runtime::Ease::linear});
}

void AdVerroNativeButton::destroy()
{
    offAll(this);
    handler_ = nullptr;
    pressTween_.kill();
    if (const auto promotion = follows_.lock()) {
        promotion->onInternetStatusChanged.disconnect(following_);
    }
    follows_.reset();
    setFilters({});
    removeFromParent();
}

}  // namespace games
