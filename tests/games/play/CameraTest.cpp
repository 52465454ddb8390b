/*
 * Checks the camera, torch and grid rules as plain function calls on literal points, with no stage
 * or round behind them. The results are room positions, so a view further right or down has more
 * negative coordinates.
 */
#include <gtest/gtest.h>

#include "games/play/rules/MemoryGrid.h"
#include "games/play/rules/SceneCamera.h"
#include "games/play/rules/TorchRules.h"

namespace games {
namespace {

using runtime::Point;

TEST(Camera, ZoomingInGoesHalfTheTapBackButNeverPastHalfTheRoom)
{
    EXPECT_EQ(zoomInTarget({0, 0}), (Point{0, 0}));
    EXPECT_EQ(zoomInTarget({1000, 590}), (Point{-500, -295}));
    // Half of 1300 is 650 and half of 700 is 350, so both axes are cut to their limits of 512 and
    // 300.
    EXPECT_EQ(zoomInTarget({1300, 700}), (Point{-512, -300}));
    EXPECT_EQ(dragBounds(2), (runtime::Rect{-1024, -600, 1024, 600}));
    EXPECT_EQ(dragBounds(1), (runtime::Rect{0, 0, 0, 0}));
}

TEST(Camera, AHintShowsTheEdgeOrMiddleOfTheRoomThatHoldsTheItem)
{
    // The pairs sit on the boundaries: 662 is 150 from the middle at 512 and still gives -512,
    // while 663 gives -1024 and 361 gives 0. Vertically, 300 is the last value that shows the top.
    const std::pair<Point, Point> cases[] = {
        {{662, 300}, {-512, 0}}, {{663, 300}, {-1024, 0}},    {{361, 301}, {0, -600}},
        {{362, 100}, {-512, 0}}, {{800, 550}, {-1024, -600}},
    };
    for (const auto& [item, view] : cases) {
        EXPECT_EQ(hintCameraTarget(item, 2), view) << item.x << "," << item.y;
    }
}

TEST(Camera, ATorchIsSentByAPressAwayFromItAboveThePanelAndGrabbedOtherwise)
{
    EXPECT_TRUE(pressSendsTorch({512, 200}, {512, 300}, 150));
    // This press is far from the torch, so only its height of 520 can refuse it; the next one is
    // refused for being 48 away.
    EXPECT_FALSE(pressSendsTorch({512, 520}, {100, 300}, 150));
    EXPECT_FALSE(pressSendsTorch({560, 300}, {512, 300}, 150));
    EXPECT_EQ(torchZoomTarget({600, 400}), (Point{-300, -200}));
}

TEST(Camera, EdgeScrollingStepsTenPixelsUntilItsLimits)
{
    const EdgeScroll right = edgeScroll({1000, 300}, {-495, -100});
    EXPECT_EQ(right.room, (Point{-505, -100}));
    EXPECT_TRUE(right.movedX);
    EXPECT_FALSE(right.movedY);
    // The step from -495 may overshoot to -505, but from there no further step is taken.
    EXPECT_FALSE(edgeScroll({1000, 300}, {-505, -100}).movedX);
    EXPECT_EQ(edgeScroll({50, 300}, {-15, -100}).room, (Point{-5, -100}));
    EXPECT_FALSE(edgeScroll({50, 300}, {-5, -100}).movedX);
    const EdgeScroll corner = edgeScroll({1000, 590}, {-200, -100});
    EXPECT_EQ(corner.room, (Point{-210, -110}));
    EXPECT_FALSE(edgeScroll({500, 300}, {-200, -100}).movedX);
}

TEST(Camera, MemoryPlacesRunThreeToARowAndASingleRowSitsLower)
{
    const MemoryGrid grid{340, 135, 150, 200, 85};
    EXPECT_EQ(memoryPlace(grid, 2, 3), (Point{610, 200}));
    EXPECT_EQ(memoryPlace(grid, 0, 6), (Point{340, 150}));
    // Index 4 is column 1 of row 1: 340 + 135 = 475 and 150 + 85 = 235. A single row uses 200 as
    // its height instead of 150.
    EXPECT_EQ(memoryPlace(grid, 4, 6), (Point{475, 235}));
    EXPECT_EQ(memoryPlace(grid, 8, 9), (Point{610, 320}));
}

}  // namespace
}  // namespace games
