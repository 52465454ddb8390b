#pragma once
/// Times frames as the window gets them: the drawing and everything the software GL still has to do for it,
/// which it may do on its own threads after the calls return, so each timed frame waits for GL to finish.

#include <memory>
#include <optional>
#include <vector>

namespace runtime {
class Compositor;
class Runner;
class Stage;
class Texture;
}  // namespace runtime

namespace bench {

/// Draws what changed; the milliseconds it took, or nothing when nothing needed drawing.
std::optional<double> timeChangedFrame(runtime::Runner& runner);

/// What a frame costs, by the wall clock and by the CPU of all the process's threads (the software GL shades on
/// threads of its own).
struct FrameCost {
    double wallMs = 0;
    double cpuMs = 0;
};

/// The least a frame can cost: one stage-sized opaque textured quad, drawn 1:1 through the same compositor and
/// frame (clear, draw, show) as the stage's.
class QuadFrame {
public:
    QuadFrame(runtime::Compositor& compositor, int width, int height);
    /// Draws it as one whole frame; the milliseconds it took by the wall clock and by CPU.
    FrameCost time();

private:
    runtime::Compositor& compositor_;
    int width_;
    int height_;
    std::shared_ptr<runtime::Texture> texture_;
};

/// A room's whole frame against the quad's, each the middle of many, timed in turns so that both see the same
/// load of the machine; a few frames of each go first untimed, while the driver still compiles their shaders.
/// The whole frames are the stage drawn anew, as the loop draws it after it lost its frame.
struct FrameComparison {
    FrameCost room;
    FrameCost quad;
};
FrameComparison compareWholeFrames(runtime::Stage& stage, runtime::Compositor& compositor, QuadFrame& quad);

/// The value below which `share` of `samples` lie (0.99 for the 99th percentile); 0 for none.
double percentile(std::vector<double> samples, double share);
/// The middle of `samples`; 0 for none.
double median(std::vector<double> samples);

}  // namespace bench
