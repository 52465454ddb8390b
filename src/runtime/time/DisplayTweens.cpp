// The display half of Tweens: typed values on display objects. Apart from the generic half, so that the timing
// core builds and tests without the display tree.
#include "runtime/display/DisplayObject.h"
#include "runtime/time/Agenda.h"
#include "runtime/time/DisplayProperties.h"
#include "runtime/time/JobGroup.h"
#include "runtime/time/TimerJob.h"
#include "runtime/time/Tween.h"
#include "runtime/time/Tweens.h"

namespace runtime {

// The options' circle path is read while the properties are built, so this must come before the
// options are moved into `start`.
TweenRef Tweens::to(DisplayObject& target, double seconds, const TweenValues& values, TweenOptions options)
{
    auto properties = displayProperties(target, values, options);
    return TweenRef(start(target, seconds, std::move(properties), std::move(options)));
}

// The given values become the start and the object's present values the end: with x at 100 and 20
// given, x jumps to 20 and moves back to 100.
TweenRef Tweens::from(DisplayObject& target, double seconds, const TweenValues& values, TweenOptions options)
{
    auto properties = displayProperties(target, values, options);
    // `to` is saved in `from` before it is overwritten. Every end value is read before the next
    // loop writes anything, since properties can share state: the three channels of a glow colour
    // live in one field, and writing any glow field adds the filter when the object has none.
    for (auto& property : properties) {
        property.from = property.to;
        property.to = property.read();
    }
    // Shown at the start values at once, so that a delayed tween does not first show where it will end.
    for (const auto& property : properties) {
        property.write(*property.from);
    }
    return TweenRef(start(target, seconds, std::move(properties), std::move(options)));
}

// Starts and ends are paired by property name. A start with no end of the same name is dropped,
// and an end with no start keeps `from` unset and is not written here: starts x 0 and alpha 0 with
// end x 50 move x alone. The starts are built with default options, so the options' circle path
// counts only towards the ends.
TweenRef Tweens::fromTo(DisplayObject& target, double seconds, const TweenValues& startValues,
                        const TweenValues& endValues, TweenOptions options)
{
    const auto starts = displayProperties(target, startValues, TweenOptions{});
    auto properties = displayProperties(target, endValues, options);
    for (auto& property : properties) {
        for (const auto& given : starts) {
            if (given.name == property.name) {
                property.from = given.to;
            }
        }
    }
    for (const auto& property : properties) {
        if (property.from) {
            property.write(*property.from);
        }
    }
    return TweenRef(start(target, seconds, std::move(properties), std::move(options)));
}

// Starts one tween per target, each delayed by `stagger` more than the one before: with a delay of
// 0.5 and a stagger of 0.1, the third target waits 0.7.
void Tweens::staggerList(const std::vector<DisplayObject*>& targets, double seconds, const TweenValues& values,
                         double stagger, std::function<void()> onAllComplete, const TweenOptions& options)
{
    struct Progress {
        std::size_t left = 0;
        bool stopped = false;
        std::function<void()> onAllComplete;
    };
    // Shared by the ending callbacks of all the tweens, which outlive this call.
    auto progress = std::make_shared<Progress>();
    // The full number is set before the first tween starts, so an early ending cannot bring the
    // count to 0 while later targets are still to be started.
    progress->left = targets.size();
    progress->onAllComplete = std::move(onAllComplete);
    if (targets.empty()) {
        // Nothing to wait for: the call still comes on a later frame, never inside this one.
        if (progress->onAllComplete) {
            const auto agenda = group_->agenda();
            if (agenda) {
                group_->add(std::make_shared<TimerJob>(0, 1, TimerClock::game, progress->onAllComplete),
                            agenda->nowMs());
            }
        }
        return;
    }
    const double firstDelay = options.delay;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        TweenOptions each = options;
        each.delay = firstDelay + static_cast<double>(i) * stagger;
        auto properties = displayProperties(*targets[i], values, each);
        auto tween = start(*targets[i], seconds, std::move(properties), std::move(each));
        // The remaining targets are not started, and as they stay in the count, `onAllComplete` is
        // not called.
        if (!tween) {
            return;
        }
        tween->setWhenEnded([progress](Tween::Outcome outcome) {
            if (outcome == Tween::Outcome::stopped) {
                progress->stopped = true;
            }
            // Stopped tweens count down too, but one of them is enough to withhold the call: of
            // three targets with the second stopped, `left` still reaches 0 and nothing is called.
            if (--progress->left == 0 && !progress->stopped && progress->onAllComplete) {
                progress->onAllComplete();
            }
        });
    }
}

}  // namespace runtime
