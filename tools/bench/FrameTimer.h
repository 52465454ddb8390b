#pragma once
/// Times frames as the window gets them: the drawing and everything the software GL still has to do for it,
/// which it may do on its own threads after the calls return, so each timed frame waits for GL to finish.

#include <optional>
#include <vector>

namespace runtime {
class Compositor;
class Runner;
class Stage;
}  // namespace runtime

namespace bench {

/// Draws what changed; the milliseconds it took, or nothing when nothing needed drawing.
std::optional<double> timeChangedFrame(runtime::Runner& runner);
/// Draws the whole stage anew, as the loop would after it lost its frame; the milliseconds it took.
double timeWholeFrame(runtime::Stage& stage, runtime::Compositor& compositor);
/// The least a frame can cost: one stage-sized textured quad, the milliseconds it took (the middle of a few, as
/// for the frames it is set against).
double timeOneQuadFrame(runtime::Compositor& compositor, int width, int height);

/// The value below which `share` of `samples` lie (0.99 for the 99th percentile); 0 for none.
double percentile(std::vector<double> samples, double share);
/// The middle of `samples`; 0 for none.
double median(std::vector<double> samples);

}  // namespace bench
