#pragma once
/// Sparkles circling a hinted item. From the moment it is on stage the ring sends out a sparkle every 40 ms,
/// each tinted between yellow and white and going twice round the circle in 3 s. `destroy` stops the sending and
/// lets the sparkles out finish their round; leaving the stage ends them all at once.

#include <functional>

#include "runtime/display/Container.h"
#include "runtime/time/Random.h"
#include "runtime/time/Timers.h"
#include "runtime/time/Tweens.h"

namespace games {

class Ball : public runtime::Container {
public:
    using SparkleMaker = std::function<runtime::Ref<runtime::DisplayObject>()>;

    /// `centre` is in the space of the ring's parent: the ring itself stays at the parent's origin.
    Ball(runtime::Timers& timers, runtime::Tweens& tweens, runtime::Random& random, SparkleMaker sparkle,
         runtime::Point centre, double radius);

    void destroy();

protected:
    void created() override;

private:
    void send();
    void onEnteredStage();
    void onLeftStage();

    runtime::Timers& timers_;
    runtime::Tweens& tweens_;
    runtime::Random& random_;
    SparkleMaker sparkle_;
    runtime::Point centre_;
    double radius_;
    bool destroyed_ = false;
    runtime::TimerHandle sending_;
};

}  // namespace games
