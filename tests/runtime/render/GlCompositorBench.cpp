// How long frames take on the GL back end; run by hand with --gtest_also_run_disabled_tests, since timings on a
// shared machine make no test. Without a GPU this measures Mesa's software driver.

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <iostream>

#include "runtime/render/Compositor.h"

#include "GlTestContext.h"

namespace runtime {
namespace {

// Prints how many milliseconds of wall and CPU time a frame takes for three loads: one large
// picture, the same picture through a blurred layer, and many sprites over it. The textures are
// made once, and each load is a callback that measure runs inside complete frames. Reading the
// pixels back ends each frame, so the time covers finished drawing and not just queued commands.
// Nothing is asserted about the figures.
constexpr int kStageWidth = 1024;
constexpr int kStageHeight = 600;
constexpr int kDensity = 2;
constexpr int kSprites = 60;
constexpr int kSpriteSide = 80;
constexpr int kFrames = 60;

Image pattern(int width, int height)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The pictures are up to 2048 wide, so the mask brings the value into a byte: 5 ^ 3
            // gives 6, and 300 ^ 0 gives 44. Alpha is 255 throughout, so the pattern is wholly
            // opaque.
            const auto v = static_cast<std::uint8_t>((x ^ y) & 0xFF);
            image.at(x, y) = {v, static_cast<std::uint8_t>(255 - v), 128, 255};
        }
    }
    return image;
}

// Adds up the CPU time of all threads in the process, so with a software driver that draws on
// several threads it can exceed the wall time.
double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Milliseconds of wall and CPU time per frame, each frame waited for to its last pixel.
void measure(Compositor& compositor, const char* what, const std::function<void()>& draw)
{
    const auto frame = [&] {
        compositor.beginFrame(kStageWidth, kStageHeight, {0, 0, kStageWidth, kStageHeight}, {0, 0, 0, 255});
        draw();
        compositor.endFrame();
        compositor.readPixels();
    };
    frame();  // shaders and textures settle
    // Taken after the warm-up frame, so first-time costs stay out of the average. The steady clock
    // is not moved by changes to the system time.
    const auto started = std::chrono::steady_clock::now();
    const double cpuStarted = processSeconds();
    for (int i = 0; i < kFrames; ++i) {
        frame();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double cpu = processSeconds() - cpuStarted;
    std::cout << what << ": " << wall * 1000 / kFrames << " ms a frame, " << cpu * 1000 / kFrames
              << " ms of CPU (read back included)\n";
}

TEST(GlCompositorBench, DISABLED_FullStageQuadBlurAndSixtySprites)
{
    const auto compositor = makeGlCompositor();
    if (!compositor) {
        GTEST_SKIP() << "no GL ES 2 context on this machine";
    }
    // At twice the stage's size, 2048 by 1200, so that drawing it at scale 0.5 fills the stage
    // exactly.
    const auto background = compositor->createTexture(pattern(kStageWidth * kDensity, kStageHeight * kDensity));
    const auto sprite = compositor->createTexture(pattern(kSpriteSide * kDensity, kSpriteSide * kDensity));
    const double scale = 1.0 / kDensity;
    const auto drawBackground = [&] {
        compositor->drawTexture(*background, {0, 0, 1.0 * background->width(), 1.0 * background->height()},
                                Matrix::scaling(scale, scale), {}, Smoothing::Linear);
    };
    measure(*compositor, "one full-stage quad", drawBackground);
    measure(*compositor, "the stage in a layer, blurred by 10", [&] {
        compositor->beginLayer({0, 0, kStageWidth, kStageHeight});
        drawBackground();
        const auto layer = compositor->endLayer();
        Point origin;
        // One pass of width 10 reaches 5 pixels each way: the result is 1034 by 610 and is drawn
        // from -5, -5.
        const auto blurred = compositor->applyFilters(*layer, {BlurFilter{10, 10, 1}}, 1.0, origin);
        compositor->drawTexture(*blurred, {0, 0, 1.0 * blurred->width(), 1.0 * blurred->height()},
                                Matrix::translation(-origin.x, -origin.y), {}, Smoothing::Nearest);
    });
    measure(*compositor, "60 sprites over it", [&] {
        drawBackground();
        ColorTransform fade;
        fade.alphaMultiplier = 0.8;
        for (int i = 0; i < kSprites; ++i) {
            // Ten sprites to a row and six rows: the last one, i = 59, stands at 912, 485 and with
            // its 80 pixels ends inside the stage.
            const double x = (i % 10) * 100.0 + 12;
            const double y = (i / 10) * 95.0 + 10;
            // Every third sprite is turned and every fourth is faded, so the load mixes plain
            // draws with rotated and see-through ones.
            compositor->drawTexture(*sprite, {0, 0, 1.0 * sprite->width(), 1.0 * sprite->height()},
                                    Matrix::compose(x, y, scale, scale, i % 3 == 0 ? 15.0 : 0.0),
                                    i % 4 == 0 ? fade : ColorTransform{}, Smoothing::Linear);
        }
    });
}

}  // namespace
}  // namespace runtime
