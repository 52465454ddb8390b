/*
 * Turns the scheduler's time into particle steps. A frame reaches `advanceTo`, which works out the
 * seconds since the last step and passes them to `update`, where particles are released, acted on
 * and removed. The frame hook and outside callers share `steppedToMs_`, so a frame asked for twice
 * is stepped once.
 */
#include "runtime/particles/Emitter.h"

#include <algorithm>

namespace runtime {

namespace {
constexpr double MS_PER_SECOND = 1000;
}  // namespace

Emitter::Emitter(Scheduler& scheduler, Random& random) : scheduler_(scheduler), random_(random) {}

void Emitter::addInitializer(std::unique_ptr<ParticleInitializer> initializer)
{
    initializers_.push_back(std::move(initializer));
}

void Emitter::addAction(std::unique_ptr<ParticleAction> action)
{
    actions_.push_back(std::move(action));
}

void Emitter::setPosition(double x, double y)
{
    x_ = x;
    y_ = y;
}

void Emitter::start()
{
    if (running_) {
        return;
    }
    running_ = true;
    reportedEmpty_ = false;
    steppedToMs_ = scheduler_.nowMs();
    hook_ = scheduler_.addFrameHook([this](const FrameTime& frame) {
        // Held for the step: a listener of "emitterEmpty" may free this emitter.
        const auto keep = weak_from_this().lock();
        advanceTo(frame);
        return running_ && !reportedEmpty_;
    });
    if (counter_) {
        release(counter_->startCount());
    }
}

void Emitter::stop()
{
    running_ = false;
    hook_.remove();
}

void Emitter::advanceTo(const FrameTime& frame)
{
    if (!running_ || frame.nowMs <= steppedToMs_) {
        return;
    }
    const double seconds = (frame.nowMs - steppedToMs_) / MS_PER_SECOND;
    // Stored before the step runs, so a call for the same frame from within it returns at once.
    // From 1000 to 1016 ms the step is 0.016 seconds.
    steppedToMs_ = frame.nowMs;
    update(seconds);
}

void Emitter::update(double seconds)
{
    if (counter_) {
        release(counter_->countFor(seconds));
    }
    // Particles released just above are acted on too. Dead ones stay until both loops end, since
    // erasing would shift the vector being walked.
    for (auto& particle : particles_) {
        for (const auto& action : actions_) {
            action->update(*this, particle, seconds);
        }
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.dead; });
    const bool done = !counter_ || counter_->complete();
    if (done && particles_.empty() && !reportedEmpty_) {
        reportedEmpty_ = true;
        post(EmitterEvents::EMITTER_EMPTY);
    }
}

void Emitter::release(int count)
{
    // A negative count becomes 0 before the cast, which would otherwise make it a huge size.
    particles_.reserve(particles_.size() + static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        Particle particle;
        particle.x = x_;
        particle.y = y_;
        for (const auto& initializer : initializers_) {
            initializer->initialize(*this, particle);
        }
        particles_.push_back(particle);
    }
}

}  // namespace runtime
