#pragma once
/// The tweens and delayed calls of one module: its defaults (ease, overwrite rule), its "stop all" and its pause
/// reach its own tweens only. Tweens of display objects take typed values; any other number is tweened through
/// a getter and setter. Destroying the group stops everything it made.
///
/// Times are in seconds, as game code gives them. A tween holds its target weakly; a tween of an object that is
/// not on the stage runs all the same.

#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "runtime/events/Object.h"
#include "runtime/time/TimerHandle.h"
#include "runtime/time/TweenOptions.h"
#include "runtime/time/TweenProperty.h"
#include "runtime/time/TweenRef.h"
#include "runtime/time/TweenValues.h"

namespace runtime {

class DisplayObject;
class JobGroup;
class Scheduler;
class Tween;

class Tweens {
public:
    explicit Tweens(Scheduler& scheduler);
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    void setDefaultEase(Ease ease) { ease_ = ease; }
    Overwrite defaultOverwrite() const { return overwrite_; }

    /// From where the target stands to `values`.
    TweenRef to(DisplayObject& target, double seconds, const TweenValues& values, TweenOptions options = {});
    /// From `values` (set at once) back to where the target stands now.
    TweenRef from(DisplayObject& target, double seconds, const TweenValues& values, TweenOptions options = {});
    /// From `start` (set at once) to `end`; what `start` leaves out starts where the target stands.
    TweenRef fromTo(DisplayObject& target, double seconds, const TweenValues& start, const TweenValues& end,
                    TweenOptions options = {});
    /// Any numbers of a game object, each through its own getter and setter.
    TweenRef to(const Object& target, double seconds, std::vector<TweenProperty> properties, TweenOptions options = {});

    /// The same tween on each target, each `stagger` seconds after the one before. `onAllComplete` runs after
    /// the last has completed, unless one of them was stopped.
    template <class Range>
    void staggerTo(const Range& targets, double seconds, const TweenValues& values, double stagger,
                   std::function<void()> onAllComplete = {}, const TweenOptions& options = {})
    {
        std::vector<DisplayObject*> list;
        list.reserve(std::size(targets));
        for (const auto& target : targets) {
            list.push_back(&static_cast<DisplayObject&>(*target));
        }
        staggerList(list, seconds, values, stagger, std::move(onAllComplete), options);
    }

    /// Calls `fn` once after `seconds`; it goes with this group's "stop all" and pause.
    TimerHandle delayedCall(double seconds, std::function<void()> fn);

    /// Stops this group's tweens of `target`, without their onComplete.
    void killTweensOf(const Object& target);
    bool isTweening(const Object& target);
    /// Stops every tween and delayed call of this group.
    void killAll();
    void pauseAll();
    void resumeAll();

private:
    std::shared_ptr<Tween> start(const Object& target, double seconds, std::vector<TweenProperty> properties,
                                 TweenOptions options);
    void staggerList(const std::vector<DisplayObject*>& targets, double seconds, const TweenValues& values,
                     double stagger, std::function<void()> onAllComplete, const TweenOptions& options);

    std::shared_ptr<JobGroup> group_;
    Ease ease_ = DEFAULT_EASE;
    Overwrite overwrite_ = Overwrite::byProperty;
};

}  // namespace runtime
