#pragma once
/// The picture button of the promotion strip: its arrows and its Play buttons. Enabled, it shrinks a little while
/// pressed and calls its handler on a click; disabled, it is grey and does nothing. A button that follows
/// connectivity is enabled exactly while the device is online.

#include <functional>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/Signal.h"
#include "runtime/time/TweenRef.h"

namespace runtime {
class Tweens;
}

namespace games {

class AdVerro;

class AdVerroNativeButton : public runtime::Sprite {
public:
    /// How much of its size a pressed button keeps, and how fast it gets there.
    static constexpr double PRESSED_SCALE = 0.95;
    static constexpr double PRESS_SECONDS = 0.05;

    /// `follows` is the promotion whose connectivity it follows, or null. Made with `runtime::make`.
    AdVerroNativeButton(runtime::Tweens& tweens, runtime::Ref<runtime::Bitmap> picture, std::function<void()> handler,
                        bool enabled, AdVerro* follows = nullptr);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Stops listening, following and pressing; the handler is dropped. A second call does nothing.
    void destroy();

protected:
    void created() override;

private:
    void press(bool down);

    runtime::Tweens& tweens_;
    runtime::Ref<runtime::Bitmap> picture_;
    std::function<void()> handler_;
    bool enabled_ = false;
    runtime::Weak<AdVerro> follows_;
    runtime::SignalConnection following_;
    double restScale_ = 1;
    runtime::TweenRef pressTween_;
};

}  // namespace games
