/*
 * Moves the properties of one target step by step as the agenda runs it. The first step starts the
 * tween, later ones write eased values, and each returns the time of the next step, or nothing
 * when the tween is over. Callbacks and setters may cancel the tween or free its target, so both
 * are checked again after such calls. The agenda's index holds plain pointers, so the tween takes
 * itself out when it finishes or, failing that, when it is destroyed.
 */
#include "runtime/time/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/events/Errors.h"
#include "runtime/time/Agenda.h"

namespace runtime {

namespace {
// Slack for rounding in sums of doubles: a step due a hair before the end still counts as the end.
constexpr double TIME_TOLERANCE_MS = 1e-6;
}  // namespace

Tween::Tween(const Object& target, double startMs, double durationMs, std::vector<TweenProperty> properties, Ease ease,
             Overwrite overwrite, TweenOptions options)
    : Job(Kind::tween), target_(&target), life_(target.lifeToken()), start_(startMs),
      duration_(std::max(durationMs, 0.0)), properties_(std::move(properties)), ease_(ease), overwrite_(overwrite),
      options_(std::move(options))
{
    const bool forever = options_.repeat < 0;
    const double cycles = forever ? 0 : options_.repeat + 1.0;
    // Three cycles of 200 ms (`repeat` 2) from 1000 end at 1600. An endless tween without duration
    // could never advance, so it ends where it starts.
    end_ = forever && duration_ > 0 ? std::numeric_limits<double>::infinity() : start_ + duration_ * cycles;
}

Tween::~Tween()
{
    if (indexed_) {
        if (auto owner = agenda()) {
            owner->tweens().remove(target_, *this);
        }
    }
}

std::optional<double> Tween::run(const FrameTime& frame, double dueMs)
{
    if (!targetAlive()) {
        vanished_ = true;
        return std::nullopt;
    }
    // A callback may drop the last other hold on this tween; this one keeps it alive until the
    // step returns.
    const auto keep = shared_from_this();
    if (!started_) {
        begin();
        if (ended() || !targetAlive()) {
            vanished_ = !targetAlive();
            return std::nullopt;
        }
    }
    const bool finishing = dueMs >= end_ - TIME_TOLERANCE_MS;
    // Due at 1005 with its end at 1010, in the frame at 1016, it returns 1010 without writing, and
    // finishes when run again with that due time.
    if (!finishing && end_ <= frame.nowMs + TIME_TOLERANCE_MS) {
        // It ends within this frame: it comes back in its turn among what else falls due before the frame.
        return end_;
    }
    // The last step bypasses the ease, so the end values are exact whatever the ease gives at 1.
    write(finishing ? finalRatio() : eased(ease_, ratioAt(frame.nowMs)));
    call("tween onUpdate", options_.onUpdate);
    if (finishing) {
        if (!ended() && targetAlive()) {
            call("tween onComplete", options_.onComplete);
        }
        vanished_ = !targetAlive();
        return std::nullopt;
    }
    return std::min(end_, frame.nextMs);
}

void Tween::begin()
{
    started_ = true;
    // Other tweens give way before the start values are read, so the reading comes after anything
    // their stopping sets off.
    overwriteOthers();
    for (auto& property : properties_) {
        if (!property.from && targetAlive()) {
            property.from = property.read();
        }
    }
    call("tween onStart", options_.onStart);
}

void Tween::overwriteOthers()
{
    const auto owner = agenda();
    if (!owner || overwrite_ == Overwrite::none) {
        return;
    }
    // Copied: stopping a tween takes it out of the index.
    const std::vector<Tween*> others = owner->tweens().on(target_);
    // Held by shared pointers and cancelled in a second pass: ending one tween may release
    // another, and a plain pointer to it would dangle.
    std::vector<std::shared_ptr<Job>> doomed;
    for (Tween* other : others) {
        if (other == this || other->ended() || !other->targetAlive()) {
            continue;
        }
        const bool older = other->age() < age();
        // A lower `age()` means made earlier. By property, a tween still waiting is left alone,
        // whatever its age.
        if (overwrite_ == Overwrite::all ? older : (other->started_ && !other->yieldTo(*this))) {
            doomed.push_back(other->shared_from_this());
        }
    }
    for (const auto& job : doomed) {
        job->cancel();
    }
}

bool Tween::yieldTo(const Tween& other)
{
    // Moving x and y, it yields to a tween of x by keeping y and running on; yielding to one of
    // both leaves nothing, and the caller stops it.
    std::erase_if(properties_, [&](const TweenProperty& mine) {
        return std::any_of(other.properties_.begin(), other.properties_.end(),
                           [&](const TweenProperty& theirs) { return theirs.name == mine.name; });
    });
    return !properties_.empty();
}

double Tween::ratioAt(double ms) const
{
    if (duration_ <= 0) {
        return finalRatio();
    }
    const double local = std::max(0.0, ms - start_);
    const double cycle = std::floor(local / duration_);
    const double within = (local - cycle * duration_) / duration_;
    // With a duration of 200, 250 ms after the start is cycle 1 at 0.25; a yoyo runs odd cycles
    // backwards, which gives 0.75.
    const bool backwards = options_.yoyo && std::fmod(cycle, 2) == 1;
    return backwards ? 1 - within : within;
}

double Tween::finalRatio() const
{
    // A yoyo with an even number of cycles ends where it began.
    const bool evenCycles = (options_.repeat + 1) % 2 == 0;
    // A yoyo with `repeat` 1 has two cycles and ends at 0; with `repeat` 2 it has three and ends
    // at 1.
    return options_.yoyo && evenCycles ? 0 : 1;
}

void Tween::write(double ratio)
{
    for (const auto& property : properties_) {
        // Asked before each property, since the setter before it may have freed the target.
        if (!targetAlive()) {
            return;
        }
        const double from = property.from.value_or(property.to);
        double value = std::lerp(from, property.to, ratio);
        if (property.whole) {
            value = std::round(value);
        }
        guarded("tween write", [&] { property.write(value); });
    }
}

void Tween::shift(double ms)
{
    // Start and end move together, so the progress made is kept; an infinite end stays infinite.
    start_ += ms;
    end_ += ms;
}

void Tween::finished(bool completed)
{
    if (indexed_) {
        // Cleared so that the destructor does not remove the tween a second time.
        indexed_ = false;
        if (auto owner = agenda()) {
            owner->tweens().remove(target_, *this);
        }
    }
    if (whenEnded_) {
        // A vanished target outranks completion, even when the last step was written in full.
        const auto outcome = vanished_ ? Outcome::vanished : completed ? Outcome::completed : Outcome::stopped;
        // Moved out before the call, so an ending reached again from inside it finds nothing left
        // to call.
        const auto whenEnded = std::move(whenEnded_);
        whenEnded_ = nullptr;
        guarded("tween ending", [&] { whenEnded(outcome); });
    }
}

void Tween::call(const char* what, const std::function<void()>& callback)
{
    if (callback) {
        guarded(what, callback);
    }
}

}  // namespace runtime
