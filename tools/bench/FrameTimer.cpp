/*
 * Measures drawing by running it, calling glFinish and only then reading the clocks, so that work
 * GL has put off is counted. The comparison alternates a full redraw of the stage with a single
 * textured quad on the same compositor, drops the warm-up rounds and reduces the rest to medians.
 * Those medians come from the same percentile function that the probes use for their frame times.
 */
#include "bench/FrameTimer.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <functional>

#include "runtime/display/Stage.h"
#include "runtime/machine/Runner.h"
#include "runtime/render/Compositor.h"

namespace bench {

namespace {

/// Frames of each kind drawn untimed first, and those timed; the middle of the timed ones counts.
constexpr int WARM_UP_FRAMES = 3;
// An odd count has a true middle: half of 21 is 10.5, rounded up to rank 11, with ten frames on
// either side.
constexpr int TIMED_FRAMES = 21;
constexpr double MS_PER_S = 1000;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The process clock adds up the time of all threads, so on several cores this can grow faster than
// the wall clock.
double cpuMs()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * MS_PER_S + static_cast<double>(used.tv_nsec) / (MS_PER_S * MS_PER_S);
}

/// Runs `frame` and waits until GL has finished it.
FrameCost timed(const std::function<void()>& frame)
{
    const double cpuBefore = cpuMs();
    const auto start = Clock::now();
    frame();
    glFinish();
    return {msSince(start), cpuMs() - cpuBefore};
}

// Takes the two medians separately, so the wall and CPU times returned may come from different
// frames.
FrameCost middleOf(const std::vector<FrameCost>& costs)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (const FrameCost& cost : costs) {
        wall.push_back(cost.wallMs);
        cpu.push_back(cost.cpuMs);
    }
    return {median(wall), median(cpu)};
}

}  // namespace

std::optional<double> timeChangedFrame(runtime::Runner& runner)
{
    const auto start = Clock::now();
    const bool drew = runner.draw();
    glFinish();
    if (!drew) {
        return std::nullopt;
    }
    return msSince(start);
}

// Fills the texture with a pattern of opaque pixels: at x 5, y 3 the shade is 6, giving 6, 249,
// 128, 255. The compositor is held by reference and must outlive this object.
QuadFrame::QuadFrame(runtime::Compositor& compositor, int width, int height)
    : compositor_(compositor), width_(width), height_(height)
{
    runtime::Image picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto shade = static_cast<std::uint8_t>((x ^ y) & 0xFF);
            picture.at(x, y) = runtime::Rgba{shade, static_cast<std::uint8_t>(255 - shade), 128, 255};
        }
    }
    texture_ = compositor.createTexture(picture);
}

FrameCost QuadFrame::time()
{
    const runtime::Rect whole{0, 0, static_cast<double>(width_), static_cast<double>(height_)};
    return timed([&] {
        compositor_.beginFrame(width_, height_, runtime::PixelRect{0, 0, width_, height_}, runtime::Rgba{0, 0, 0, 255});
        compositor_.drawTexture(*texture_, whole, runtime::Matrix{}, runtime::ColorTransform{},
                                runtime::Smoothing::Linear);
        compositor_.endFrame();
    });
}

FrameComparison compareWholeFrames(runtime::Stage& stage, runtime::Compositor& compositor, QuadFrame& quad)
{
    const auto roomFrame = [&] {
        return timed([&] {
            // Without this, later rounds would find nothing changed on the stage and would not
            // time a whole redraw.
            stage.invalidateAll();
            stage.renderFrame(compositor);
        });
    };
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
        roomFrame();
        quad.time();
    }
    std::vector<FrameCost> room;
    std::vector<FrameCost> quads;
    for (int frame = 0; frame < TIMED_FRAMES; ++frame) {
        room.push_back(roomFrame());
        quads.push_back(quad.time());
    }
    // The quad's frames left their picture behind: the next frame must draw the stage all again.
    stage.invalidateAll();
    return {middleOf(room), middleOf(quads)};
}

// Nearest rank, with no blending between samples: 50 samples at 0.99 give 49.5, so rank 50, the
// largest. With fewer than 100 samples the 99th percentile is therefore the slowest one. The list
// is taken by value because it is sorted here.
double percentile(std::vector<double> samples, double share)
{
    if (samples.empty()) {
        return 0;
    }
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
    return samples[std::min(samples.size() - 1, rank == 0 ? 0 : rank - 1)];
}

// For an even count this is the lower of the two middle samples: the second of four.
double median(std::vector<double> samples)
{
    return percentile(std::move(samples), 0.5);
}

}  // namespace bench
