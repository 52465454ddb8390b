#pragma once
/// A one-shot firework: four thousand particles rise and spread into the shape of a picture, fall, and fade with
/// soft trails. It starts when made and removes itself from its parent when the last particle has died.

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/particles/Emitter.h"
#include "runtime/particles/PixelRenderer.h"
#include "runtime/time/Timers.h"

namespace games {

class Firework : public runtime::Container {
public:
    /// `shape` gives the particles their speeds: each takes the place of one of its opaque pixels.
    Firework(runtime::Scheduler& scheduler, runtime::Timers& timers, runtime::Random& random,
             const runtime::Picture& shape);
    ~Firework() override;

    bool running() const { return emitter_ && emitter_->running(); }
    int particlesLeft() const { return emitter_ ? static_cast<int>(emitter_->particles().size()) : 0; }

protected:
    void created() override;

private:
    void finish();

    runtime::Timers& timers_;
    runtime::Ref<runtime::Emitter> emitter_;
    std::unique_ptr<runtime::PixelRenderer> renderer_;
    runtime::Ref<runtime::Bitmap> canvas_;
    runtime::TimerHandle ending_;
};

}  // namespace games
