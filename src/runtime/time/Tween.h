#pragma once
/// One tween as the agenda runs it: it waits out its delay, then (once, on its first step) overwrites other
/// tweens of its target as asked, reads its start values and calls onStart; every frame it writes its eased
/// values and calls onUpdate; when its time is up it writes exactly its end values and calls onComplete. It
/// holds its target weakly: once the target is freed, the tween vanishes without another call.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/events/Object.h"
#include "runtime/time/Job.h"
#include "runtime/time/TweenOptions.h"
#include "runtime/time/TweenProperty.h"

namespace runtime {

class Tween : public Job {
public:
    /// How a tween ended: all the way, with its target gone, or stopped (killed or overwritten).
    enum class Outcome { completed, vanished, stopped };

    Tween(const Object& target, double startMs, double durationMs, std::vector<TweenProperty> properties, Ease ease,
          Overwrite overwrite, TweenOptions options);
    ~Tween() override;

    const void* target() const { return target_; }
    bool targetAlive() const { return !life_.expired(); }
    bool started() const { return started_; }
    const std::vector<TweenProperty>& properties() const { return properties_; }

    /// Called once with how the tween ended; what a stagger counts.
    void setWhenEnded(std::function<void(Outcome)> whenEnded) { whenEnded_ = std::move(whenEnded); }

protected:
    std::optional<double> run(const FrameTime& frame, double dueMs) override;
    void shift(double ms) override;
    void finished(bool completed) override;

private:
    void begin();
    void overwriteOthers();
    /// Takes out the properties whose names `other` moves; answers whether any are left.
    bool yieldTo(const Tween& other);
    double ratioAt(double ms) const;
    double finalRatio() const;
    void write(double ratio);
    void call(const char* what, const std::function<void()>& callback);

    const void* target_;
    Weak<const bool> life_;
    double start_;
    double duration_;
    double end_;
    std::vector<TweenProperty> properties_;
    Ease ease_;
    Overwrite overwrite_;
    TweenOptions options_;
    std::function<void(Outcome)> whenEnded_;
    bool started_ = false;
    bool vanished_ = false;
    bool indexed_ = false;

    friend class Tweens;
};

}  // namespace runtime
