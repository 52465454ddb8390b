/*
 * Times one step of play with the drawing that follows it, up to the point where GL has finished,
 * and gives no time when nothing was drawn.
 */
#include "bench/EffectFrames.h"

#include <GLES2/gl2.h>
#include <chrono>

#include "bench/Pilot.h"
#include "runtime/machine/Runner.h"

namespace bench {

std::optional<double> playFrame(Pilot& pilot)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    pilot.wait(FRAME_S);
    const bool drew = pilot.runner().draw();
    glFinish();
    if (!drew) {
        return std::nullopt;
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace bench
