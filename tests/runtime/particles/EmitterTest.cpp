#include "runtime/particles/Emitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "runtime/particles/Accelerate.h"
#include "runtime/particles/Age.h"
#include "runtime/particles/ColorBetween.h"
#include "runtime/particles/Fade.h"
#include "runtime/particles/Lifetime.h"
#include "runtime/particles/LinearDrag.h"
#include "runtime/particles/Move.h"
#include "runtime/particles/OneShotCounter.h"
#include "runtime/particles/PositionInDisc.h"
#include "runtime/particles/VelocityFromImage.h"

namespace runtime {
namespace {

struct Emitters : ::testing::Test {
    Scheduler scheduler;
    Random random{7};
    Ref<Emitter> emitter = make<Emitter>(scheduler, random);
};

TEST_F(Emitters, AgesAndFadesItsOneShotParticlesAndReportsEmptyOnce)
{
    emitter->setCounter(std::make_unique<OneShotCounter>(10));
    emitter->addInitializer(std::make_unique<Lifetime>(1));
    emitter->addAction(std::make_unique<Age>(Ease::quadIn));
    emitter->addAction(std::make_unique<Fade>());
    int empties = 0;
    emitter->listen(EmitterEvents::EMITTER_EMPTY, nullptr, [&] { ++empties; });
    emitter->start();
    EXPECT_EQ(emitter->particles().size(), 10u);

    scheduler.advanceTo(500);
    for (const auto& particle : emitter->particles()) {
        EXPECT_NEAR(particle.energy, 0.75, 1e-9);
        EXPECT_NEAR(particle.alpha, 0.75, 1e-9);
    }
    scheduler.advanceTo(1000 - 1);
    EXPECT_EQ(emitter->particles().size(), 10u);
    EXPECT_EQ(empties, 0);
    scheduler.advanceTo(1000);
    EXPECT_TRUE(emitter->particles().empty());
    EXPECT_EQ(empties, 1);
    // Nothing is left to step: the app may sleep.
    EXPECT_FALSE(scheduler.nextDueMs());
    scheduler.advanceTo(3000);
    EXPECT_EQ(empties, 1);
}

TEST_F(Emitters, MovesThenDragsThenAcceleratesInTheOrderGiven)
{
    emitter->setCounter(std::make_unique<OneShotCounter>(1));
    emitter->setPosition(5, 6);
    emitter->addAction(std::make_unique<Move>());
    emitter->addAction(std::make_unique<LinearDrag>(0.5));
    emitter->addAction(std::make_unique<Accelerate>(0, 70));
    emitter->start();
    ASSERT_EQ(emitter->particles().size(), 1u);
    auto& particles = const_cast<std::vector<Particle>&>(emitter->particles());
    particles[0].vx = 100;
    emitter->update(0.1);
    EXPECT_DOUBLE_EQ(particles[0].x, 15);
    EXPECT_DOUBLE_EQ(particles[0].y, 6);
    EXPECT_DOUBLE_EQ(particles[0].vx, 95);
    EXPECT_DOUBLE_EQ(particles[0].vy, 7);
    // A drag that would take more than all the speed stops the particle.
    emitter->update(3);
    EXPECT_EQ(particles[0].vx, 0);
    EXPECT_DOUBLE_EQ(particles[0].vy, 210);
}

TEST_F(Emitters, InitializersSpreadColourPositionAndVelocityAsAsked)
{
    Image logo(4, 3);
    logo.at(1, 0) = {255, 255, 255, 255};
    logo.at(3, 2) = {10, 10, 10, 40};
    emitter->setCounter(std::make_unique<OneShotCounter>(400));
    emitter->setPosition(250, 300);
    emitter->addInitializer(std::make_unique<ColorBetween>(0x095297, 0xFFFFFF));
    emitter->addInitializer(std::make_unique<PositionInDisc>(10));
    emitter->addInitializer(std::make_unique<VelocityFromImage>(logo, Point{-132, -300}));
    emitter->start();

    std::set<std::pair<double, double>> velocities;
    int outerHalf = 0;
    for (const auto& particle : emitter->particles()) {
        // One ratio for all channels: the colour lies on the line from the first colour to the second.
        const double red = (((particle.color >> 16) & 0xFF) - 0x09) / double(0xFF - 0x09);
        const double green = (((particle.color >> 8) & 0xFF) - 0x52) / double(0xFF - 0x52);
        const double blue = ((particle.color & 0xFF) - 0x97) / double(0xFF - 0x97);
        EXPECT_NEAR(red, green, 0.01);
        EXPECT_NEAR(red, blue, 0.01);
        const double distance = std::hypot(particle.x - 250, particle.y - 300);
        EXPECT_LE(distance, 10);
        outerHalf += distance > 10 / std::sqrt(2) ? 1 : 0;
        velocities.insert({particle.vx, particle.vy});
    }
    // Even over the area: half of the disc's area lies beyond r / sqrt(2).
    EXPECT_NEAR(outerHalf, 200, 40);
    EXPECT_EQ(velocities, (std::set<std::pair<double, double>>{{-131, -300}, {-129, -298}}));
}

TEST_F(Emitters, APictureGivesOneVelocityPerStageUnitWhateverItsDensity)
{
    // Four by two stage units drawn at twice the stage: only the unit at (1, 1) shows, by two of its pixels.
    Image pixels(8, 4);
    pixels.at(3, 2) = {255, 255, 255, 255};
    pixels.at(3, 3) = {255, 255, 255, 40};
    const Picture logo(std::move(pixels), 2);
    emitter->setCounter(std::make_unique<OneShotCounter>(20));
    emitter->addInitializer(std::make_unique<VelocityFromImage>(logo, Point{-132, -300}));
    emitter->start();
    for (const auto& particle : emitter->particles()) {
        EXPECT_DOUBLE_EQ(particle.vx, -131);
        EXPECT_DOUBLE_EQ(particle.vy, -299);
    }
}

TEST_F(Emitters, AListenerMayFreeTheEmitterWhenItIsEmpty)
{
    emitter->setCounter(std::make_unique<OneShotCounter>(3));
    emitter->addInitializer(std::make_unique<Lifetime>(0.1));
    emitter->addAction(std::make_unique<Age>());
    emitter->listen(EmitterEvents::EMITTER_EMPTY, nullptr, [&] {
        emitter->stop();
        emitter->killAllParticles();
        emitter.reset();
    });
    emitter->start();
    scheduler.advanceTo(1000);
    EXPECT_EQ(emitter, nullptr);
}

}  // namespace
}  // namespace runtime
