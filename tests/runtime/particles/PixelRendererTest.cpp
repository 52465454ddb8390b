#include "runtime/particles/PixelRenderer.h"

#include <gtest/gtest.h>

#include "runtime/particles/Age.h"
#include "runtime/particles/Lifetime.h"
#include "runtime/particles/Move.h"
#include "runtime/particles/OneShotCounter.h"

namespace runtime {
namespace {

constexpr double FRAME_MS = 1000.0 / 60;

struct Renderers : ::testing::Test {
    Scheduler scheduler;
    Random random{3};
    Ref<Emitter> emitter = make<Emitter>(scheduler, random);

    void oneParticle(std::uint32_t color, double x, double y)
    {
        emitter->setCounter(std::make_unique<OneShotCounter>(1));
        emitter->setPosition(x, y);
        emitter->start();
        const_cast<Particle&>(emitter->particles()[0]).color = color;
    }
};

TEST_F(Renderers, DrawsEachParticleAsOnePixelAfterFadingWhatWasThere)
{
    PixelRenderer renderer(scheduler, 8, 4);
    renderer.addFilter(AlphaMultiply{0.5});
    renderer.addEmitter(emitter);
    oneParticle(0xFF8000, 2.4, 1.6);
    const_cast<Particle&>(emitter->particles()[0]).alpha = 0.5;
    emitter->addAction(std::make_unique<Move>());
    const_cast<Particle&>(emitter->particles()[0]).vx = 60;

    scheduler.advanceTo(FRAME_MS);
    // Moved one unit in the frame, to (3.4, 1.6), drawn at (3, 2), premultiplied.
    EXPECT_EQ(renderer.canvas().at(3, 2), (Rgba{128, 64, 0, 128}));
    EXPECT_EQ(renderer.picture()->pixel(3, 2), 0x80FF8000u);

    scheduler.advanceTo(2 * FRAME_MS);
    EXPECT_EQ(renderer.canvas().at(3, 2), (Rgba{64, 32, 0, 64}));
    EXPECT_EQ(renderer.canvas().at(4, 2), (Rgba{128, 64, 0, 128}));
    EXPECT_EQ(renderer.picture()->pixel(3, 2), 0x40FF8000u);
}

TEST_F(Renderers, TrailsBlurAndFadeToNothingOnceTheParticlesAreGone)
{
    PixelRenderer renderer(scheduler, 9, 9);
    renderer.addFilter(BlurFilter{2, 2, 1});
    renderer.addFilter(AlphaMultiply{0.96});
    renderer.addEmitter(emitter);
    emitter->addInitializer(std::make_unique<Lifetime>(0.05));
    emitter->addAction(std::make_unique<Age>());
    oneParticle(0xFFFFFF, 4, 4);
    scheduler.advanceTo(2 * FRAME_MS);
    EXPECT_EQ(renderer.canvas().at(4, 4).a, 255);
    scheduler.advanceTo(3 * FRAME_MS);
    EXPECT_TRUE(emitter->particles().empty());
    EXPECT_GT(renderer.canvas().at(5, 4).a, 0);
    EXPECT_LT(renderer.canvas().at(4, 4).a, 255);

    scheduler.advanceTo(60000);
    for (const auto& pixel : renderer.canvas().pixels()) {
        EXPECT_EQ(pixel, Rgba{});
    }
    EXPECT_FALSE(scheduler.nextDueMs());
}

TEST_F(Renderers, ParticlesOutsideTheCanvasAreNotDrawn)
{
    PixelRenderer renderer(scheduler, 4, 4);
    renderer.addEmitter(emitter);
    oneParticle(0xFFFFFF, -1, 2);
    scheduler.advanceTo(FRAME_MS);
    for (const auto& pixel : renderer.canvas().pixels()) {
        EXPECT_EQ(pixel, Rgba{});
    }
}

}  // namespace
}  // namespace runtime
