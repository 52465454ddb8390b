/*
 * Builds clips from the same five frame descriptions and checks which children exist and where
 * they stand. The first test jumps between frames by number and label on a clip without a stage;
 * the second puts the clip on a stage and advances time through enterFrame, recording each frame
 * that the clip reports.
 */
#include "runtime/display/Clip.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/display/FakeWindow.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace runtime {
namespace {

using testing::FakeWindow;

// The placement carries a factory instead of a finished child, so that each clip built from the
// description can make its own shapes.
FramePlacement placed(const std::string& name, double x, bool glide = false)
{
    FramePlacement placement;
    placement.name = name;
    placement.make = [] { return make<Shape>(); };
    placement.matrix = Matrix::translation(x, 0);
    placement.glide = glide;
    return placement;
}

/// Five frames: "intro" on 1, "loop" on 3; a wheel on every frame moving right, a spark only on frames 2 and 3.
std::vector<FrameDescription> frames()
{
    std::vector<FrameDescription> result;
    for (int i = 1; i <= 5; ++i) {
        FrameDescription frame;
        frame.label = i == 1 ? "intro" : i == 3 ? "loop" : "";
        // The wheel stands at 10, 20, 30, 40 and 50 on the five frames, and only the last
        // placement glides.
        frame.children.push_back(placed("wheel", i * 10, i == 5));
        if (i == 2 || i == 3) {
            frame.children.push_back(placed("spark", 0));
        }
        result.push_back(frame);
    }
    return result;
}

TEST(Clip, GoesToFramesAndLabelsKeepingChildrenThatStay)
{
    auto clip = make<Clip>(frames());
    EXPECT_EQ(clip->totalFrames(), 5);
    EXPECT_EQ(clip->currentFrame(), 1);
    DisplayObject* wheel = clip->childByName("wheel");
    ASSERT_NE(wheel, nullptr);

    clip->gotoAndStop(2);
    // The same pointer shows that a child present on both frames is kept and moved, not made anew.
    EXPECT_EQ(clip->childByName("wheel"), wheel);
    EXPECT_EQ(wheel->x(), 20);
    DisplayObject* spark = clip->childByName("spark");
    ASSERT_NE(spark, nullptr);
    // Frame 2 has no label of its own and reports the nearest earlier one, as frame 4 does below
    // with "loop".
    EXPECT_EQ(clip->currentLabel(), "intro");

    clip->gotoAndStop("loop");
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(clip->childByName("spark"), spark);
    clip->gotoAndStop(4);
    EXPECT_EQ(clip->childByName("spark"), nullptr);
    EXPECT_EQ(clip->currentLabel(), "loop");
    // A number past the end lands on the last frame, whereas an unknown label throws.
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_THROW(clip->gotoAndStop("missing"), std::invalid_argument);
    EXPECT_EQ(clip->numChildren(), 1);
}

TEST(Clip, PlaysAtItsOwnRateOnTheStagesFramesAndGlides)
{
    FakeWindow window;
    auto stage = make<Stage>(window);
    auto clip = make<Clip>(frames(), 10);  // a frame every 100 ms
    std::vector<int> entered;
    clip->listen<DataEvent<int>>(ClipEvents::FRAME_ENTERED, clip.get(),
                                 [&](DataEvent<int>& event) { entered.push_back(event.data); });
    stage->addChild(clip);
    double now = 0;
    auto runFor = [&](double ms) {
        // Steps of a sixtieth of a second. The small margin absorbs rounding: 21 steps make 350
        // ms, and a sum a hair below that would otherwise add a 22nd.
        for (const double end = now + ms; now < end - 1e-9;) {
            now += 1000.0 / 60;
            stage->enterFrame(now);
        }
    };
    stage->enterFrame(now);
    runFor(350);
    // Frames change at 100, 200 and 300 ms. Frame 1 was current from the start and so is not
    // reported.
    EXPECT_EQ(entered, (std::vector<int>{2, 3, 4}));

    // Frame 5 glides the wheel from 40 to 50 over its 100 ms.
    runFor(100);
    EXPECT_EQ(clip->currentFrame(), 5);
    DisplayObject* wheel = clip->childByName("wheel");
    EXPECT_GT(wheel->x(), 40);
    EXPECT_LT(wheel->x(), 50);
    // At 550 ms the clip has wrapped, since frame 5 ended at 500. The wheel pointer is still good
    // because the child was kept across the wrap.
    runFor(100);
    EXPECT_EQ(clip->currentFrame(), 1);  // looped
    EXPECT_EQ(wheel->x(), 10);

    clip->setLoops(false);
    clip->gotoAndPlay("loop");
    // Far more time than frames 3 to 5 need, so the clip must have stopped by itself on the last
    // one.
    runFor(1000);
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_FALSE(clip->playing());

    // Off stage it no longer hears the stage's frames.
    clip->gotoAndPlay(1);
    // The local reference keeps the clip alive, and 500 ms would have been enough for five frame
    // changes.
    clip->removeFromParent();
    runFor(500);
    EXPECT_EQ(clip->currentFrame(), 1);
}

}  // namespace
}  // namespace runtime
