/*
 * Checks how an authored stage is fitted into a window of another size. The first test gives
 * sizes, a scale mode and an alignment straight to the layout computation, with no window
 * involved. The other two put a stage over a fake window and read back what the stage reports,
 * which covers the path from window size and scale mode to the stage's size and shown area.
 */
#include "runtime/display/StageLayout.h"

#include <gtest/gtest.h>

#include "runtime/display/FakeWindow.h"
#include "runtime/display/Stage.h"

namespace runtime {
namespace {

TEST(StageLayout, PlacesTheAuthoredStageByScaleModeAndAlignment)
{
    const Size authored{1024, 600};
    struct Case {
        const char* what;
        // The window's size in logical units, which differs from its pixels only where the density
        // is not 1.
        Size units;
        Size pixels;
        ScaleMode mode;
        StageAlign align;
        // Pixels per stage unit, so density counts in: 1024 units on 2048 pixels give 2.
        double scaleX, scaleY;
        Point origin;
        Size reported;
        // In pixels and cut to the window, so a stage that overflows still starts at 0 here while
        // its origin is negative.
        PixelRect viewport;
    };
    // Show all takes the smaller of the two axis ratios, no border the larger. A 2048x600 window
    // has ratios 2 and 1: show all draws at 1 and leaves (2048 - 1024) / 2 = 512 on each side,
    // while no border draws 1200 high at 2 and puts the origin at (600 - 1200) / 2 = -300.
    const Case cases[] = {
        {"show all, wide window: bars left and right",
         {2048, 600},
         {2048, 600},
         ScaleMode::ShowAll,
         StageAlign::Center,
         1,
         1,
         {512, 0},
         authored,
         {512, 0, 1024, 600}},
        {"show all, tall window, top",
         {1024, 1200},
         {1024, 1200},
         ScaleMode::ShowAll,
         StageAlign::Top,
         1,
         1,
         {0, 0},
         authored,
         {0, 0, 1024, 600}},
        {"show all, high density",
         {1024, 600},
         {2048, 1200},
         ScaleMode::ShowAll,
         StageAlign::Center,
         2,
         2,
         {0, 0},
         authored,
         {0, 0, 2048, 1200}},
        {"exact fit stretches",
         {2048, 1200},
         {2048, 1200},
         ScaleMode::ExactFit,
         StageAlign::Center,
         2,
         2,
         {0, 0},
         authored,
         {0, 0, 2048, 1200}},
        {"exact fit, other shape",
         {512, 600},
         {512, 600},
         ScaleMode::ExactFit,
         StageAlign::Center,
         0.5,
         1,
         {0, 0},
         authored,
         {0, 0, 512, 600}},
        {"no border covers and cuts",
         {2048, 600},
         {2048, 600},
         ScaleMode::NoBorder,
         StageAlign::Center,
         2,
         2,
         {0, -300},
         authored,
         {0, 0, 2048, 600}},
        {"no scale takes the window's size",
         {800, 400},
         {1600, 800},
         ScaleMode::NoScale,
         StageAlign::TopLeft,
         2,
         2,
         {0, 0},
         {800, 400},
         {0, 0, 1600, 800}},
        {"no scale, bottom right",
         {1124, 700},
         {1124, 700},
         ScaleMode::NoScale,
         StageAlign::BottomRight,
         1,
         1,
         {100, 100},
         {1124, 700},
         {0, 0, 1124, 700}},
    };
    for (const auto& c : cases) {
        const StageLayout layout = StageLayout::compute(authored, c.units, c.pixels, c.mode, c.align);
        EXPECT_DOUBLE_EQ(layout.scaleX, c.scaleX) << c.what;
        EXPECT_DOUBLE_EQ(layout.scaleY, c.scaleY) << c.what;
        EXPECT_EQ(layout.origin, c.origin) << c.what;
        EXPECT_EQ(layout.stageSize, c.reported) << c.what;
        EXPECT_EQ(layout.viewport, c.viewport) << c.what;
        const Point there{100, 50};
        EXPECT_NEAR(layout.toStage(layout.toWindow(there)).x, there.x, 1e-9) << c.what;
    }
}

TEST(StageLayout, TheStagePassesRequestsToItsWindowAndFollowsItsSize)
{
    // The stage works on this very window, not a copy, so the window is declared first and
    // outlives it.
    testing::FakeWindow window(800, 400);
    auto stage = make<Stage>(window);
    stage->setKeepAwake(true);
    EXPECT_TRUE(window.keepAwake());
    EXPECT_EQ(stage->orientation(), Orientation::Landscape) << "as authored, before any request";
    EXPECT_EQ(make<Stage>(window, Size{600, 1024})->orientation(), Orientation::Portrait);
    stage->setOrientation(Orientation::Portrait);
    EXPECT_EQ(window.orientation(), Orientation::Portrait);
    EXPECT_EQ(stage->orientation(), Orientation::Portrait) << "kept, though the window did not turn";
    EXPECT_EQ(stage->stageWidth(), 1024);
    stage->setScaleMode(ScaleMode::NoScale);
    EXPECT_EQ(stage->stageWidth(), 800);
    // No frame is drawn in between: the new size has to show in the stage's own size at once.
    window.resize(900, 500);
    EXPECT_EQ(stage->stageHeight(), 500);
}

TEST(StageLayout, TheShownAreaIsWhatTheWindowShowsOfTheStage)
{
    struct Case {
        const char* what;
        int width, height;
        double density;
        ScaleMode mode;
        Rect shown;
    };
    // The area is in stage units. No border at 1024x300 has ratios 1 and 0.5 and draws at 1, so
    // 300 of 600 units fit, from (600 - 300) / 2 = 150. No scale at 640 wide starts at (1024 -
    // 640) / 2 = 192, and at 1280 wide at -128, since the window reaches past the stage.
    const Case cases[] = {
        {"bars beside the stage are no part of it", 1280, 600, 1, ScaleMode::ShowAll, {0, 0, 1024, 600}},
        {"a smaller window still shows it all", 512, 400, 1, ScaleMode::ShowAll, {0, 0, 1024, 600}},
        {"stretched, all of it", 512, 600, 1, ScaleMode::ExactFit, {0, 0, 1024, 600}},
        {"no border cuts top and bottom", 1024, 300, 1, ScaleMode::NoBorder, {0, 150, 1024, 300}},
        {"no scale shows the window around the centred stage",
         1280,
         700,
         1,
         ScaleMode::NoScale,
         {-128, -50, 1280, 700}},
        {"no scale counts logical units", 640, 300, 2, ScaleMode::NoScale, {192, 150, 640, 300}},
    };
    for (const auto& c : cases) {
        testing::FakeWindow window(c.width, c.height, c.density);
        auto stage = make<Stage>(window);
        stage->setScaleMode(c.mode);
        const Rect shown = stage->shownArea();
        EXPECT_NEAR(shown.x, c.shown.x, 1e-9) << c.what;
        EXPECT_NEAR(shown.y, c.shown.y, 1e-9) << c.what;
        EXPECT_NEAR(shown.width, c.shown.width, 1e-9) << c.what;
        EXPECT_NEAR(shown.height, c.shown.height, 1e-9) << c.what;
    }
}

}  // namespace
}  // namespace runtime
