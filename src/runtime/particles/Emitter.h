#pragma once
/// A source of particles. Its counter says how many to release, its initializers set each new particle up, and
/// its actions change every living particle on each step. Once started it steps on the scheduler's frames; when
/// its counter is done and its last particle has died it posts "emitterEmpty" (once per start).

#include <memory>
#include <string_view>
#include <vector>

#include "runtime/events/Object.h"
#include "runtime/particles/Counter.h"
#include "runtime/particles/Particle.h"
#include "runtime/particles/ParticleAction.h"
#include "runtime/particles/ParticleInitializer.h"
#include "runtime/time/Random.h"
#include "runtime/time/Scheduler.h"

namespace runtime {

namespace EmitterEvents {
inline constexpr std::string_view EMITTER_EMPTY = "emitterEmpty";
}  // namespace EmitterEvents

class Emitter : public Object {
public:
    Emitter(Scheduler& scheduler, Random& random);

    void setCounter(std::unique_ptr<Counter> counter) { counter_ = std::move(counter); }
    void addInitializer(std::unique_ptr<ParticleInitializer> initializer);
    void addAction(std::unique_ptr<ParticleAction> action);

    double x() const { return x_; }
    double y() const { return y_; }
    void setPosition(double x, double y);

    /// Releases the counter's first particles and steps on every frame from now on.
    void start();
    /// Stops stepping; the particles stay as they are.
    void stop();
    bool running() const { return running_; }
    void killAllParticles() { particles_.clear(); }

    /// One step of `seconds`: new particles from the counter, the actions on every particle, the dead removed.
    void update(double seconds);
    /// Steps up to `frame` unless already there, so that a renderer and the emitter's own hook may both ask.
    void advanceTo(const FrameTime& frame);

    const std::vector<Particle>& particles() const { return particles_; }
    Random& random() { return random_; }

private:
    void release(int count);

    Scheduler& scheduler_;
    Random& random_;
    std::unique_ptr<Counter> counter_;
    std::vector<std::unique_ptr<ParticleInitializer>> initializers_;
    std::vector<std::unique_ptr<ParticleAction>> actions_;
    std::vector<Particle> particles_;
    FrameHook hook_;
    double x_ = 0;
    double y_ = 0;
    double steppedToMs_ = 0;
    bool running_ = false;
    bool reportedEmpty_ = false;
};

}  // namespace runtime
