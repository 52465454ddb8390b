#include "bench/FrameTimer.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "runtime/display/Stage.h"
#include "runtime/machine/Runner.h"
#include "runtime/render/Compositor.h"

namespace bench {

namespace {

constexpr int QUAD_TRIES = 15;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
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

double timeWholeFrame(runtime::Stage& stage, runtime::Compositor& compositor)
{
    const auto start = Clock::now();
    stage.invalidateAll();
    stage.renderFrame(compositor);
    glFinish();
    return msSince(start);
}

double timeOneQuadFrame(runtime::Compositor& compositor, int width, int height)
{
    runtime::Image picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto shade = static_cast<std::uint8_t>((x ^ y) & 0xFF);
            picture.at(x, y) = runtime::Rgba{shade, static_cast<std::uint8_t>(255 - shade), 128, 255};
        }
    }
    const auto texture = compositor.createTexture(picture);
    const runtime::Rect whole{0, 0, static_cast<double>(width), static_cast<double>(height)};
    std::vector<double> times;
    for (int attempt = 0; attempt < QUAD_TRIES; ++attempt) {
        const auto start = Clock::now();
        compositor.beginFrame(width, height, runtime::PixelRect{0, 0, width, height}, runtime::Rgba{0, 0, 0, 255});
        compositor.drawTexture(*texture, whole, runtime::Matrix{}, runtime::ColorTransform{},
                               runtime::Smoothing::Linear);
        compositor.endFrame();
        glFinish();
        times.push_back(msSince(start));
    }
    return median(std::move(times));
}

double percentile(std::vector<double> samples, double share)
{
    if (samples.empty()) {
        return 0;
    }
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
    return samples[std::min(samples.size() - 1, rank == 0 ? 0 : rank - 1)];
}

double median(std::vector<double> samples)
{
    return percentile(std::move(samples), 0.5);
}

}  // namespace bench
