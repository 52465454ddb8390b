/*
 * Checks a drawing's geometry and the textures made from it. The first three tests work on a bare
 * Graphics: its bounds, the points it hits and the pixels it rasterises to. The last two put
 * shapes on a stage over a fake window, render frames and count the textures made, so that
 * needless rasterising shows up as a wrong count.
 */
#include "runtime/display/Graphics.h"

#include <gtest/gtest.h>

#include "runtime/display/CountingCompositor.h"
#include "runtime/display/FakeWindow.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace runtime {
namespace {

using testing::CountingCompositor;
using testing::FakeWindow;

TEST(Graphics, BoundsCoverFillsAndOutlinesButNotLoneMoves)
{
    Graphics graphics;
    EXPECT_TRUE(graphics.bounds().empty());
    graphics.moveTo(-500, -500);
    graphics.lineStyle(4, 0xFF0000);
    graphics.drawRect(10, 20, 30, 40);
    // A line of 4 reaches 2 past the path on both sides: 10 - 2 = 8, 20 - 2 = 18, 30 + 4 = 34, 40
    // + 4 = 44.
    EXPECT_EQ(graphics.bounds(), (Rect{8, 18, 34, 44}));
    graphics.noLine();
    graphics.beginFill(0);
    graphics.drawCircle(100, 100, 10);
    // Without a line the circle spans 90 to 110, so the union runs from 8 to 110 across and 18 to
    // 110 down: 102 by 92.
    EXPECT_EQ(graphics.bounds(), (Rect{8, 18, 102, 92}));
    graphics.clear();
    EXPECT_TRUE(graphics.empty());
}

TEST(Graphics, HitsFillsEvenOddAndOutlines)
{
    Graphics graphics;
    graphics.beginFill(0x00FF00);
    graphics.drawRect(0, 0, 100, 100);
    graphics.drawRect(25, 25, 50, 50);  // a hole by the even-odd rule
    graphics.endFill();
    graphics.lineStyle(6, 0);
    graphics.moveTo(200, 0);
    graphics.lineTo(300, 0);
    struct Case {
        Point at;
        bool hit;
    };
    // The line of 6 reaches 3 to either side of y = 0, so y = 2 hits and y = 10 misses. (150, 0)
    // lies in the gap that the move to x = 200 crossed without drawing.
    const Case cases[] = {{{10, 10}, true}, {{50, 50}, false}, {{250, 2}, true}, {{250, 10}, false}, {{150, 0}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(graphics.hits(c.at), c.hit) << c.at.x << "," << c.at.y;
    }
}

TEST(Graphics, RasterisesGradientsAndRoundedCorners)
{
    Graphics graphics;
    Gradient gradient;
    gradient.start = {0, 0};
    gradient.end = {100, 0};
    gradient.stops = {{0, 0xFF0000, 1}, {1, 0x0000FF, 1}};
    graphics.beginGradientFill(gradient);
    graphics.drawRoundRect(0, 0, 100, 50, 40);
    const Image image = graphics.rasterise(Rect{0, 0, 100, 50}, 1);
    EXPECT_EQ(image.at(1, 1).a, 0);  // cut by the rounded corner
    const Rgba left = image.at(2, 25);
    const Rgba right = image.at(97, 25);
    // The gradient runs over 100 units along x, so two pixels in only some 2% of blue is mixed in,
    // about 6 of 255; the limits leave room for rounding.
    EXPECT_GT(left.r, 240);
    EXPECT_LT(left.b, 15);
    EXPECT_GT(right.b, 240);
    EXPECT_EQ(image.at(50, 25).a, 255);
}

TEST(Graphics, IsRasterisedOnceAndAgainOnlyForANewDrawingOrAMarkedlyNewScale)
{
    FakeWindow window;
    auto stage = make<Stage>(window);
    auto shape = make<Shape>();
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawCircle(50, 50, 40);
    stage->addChild(shape);
    CountingCompositor compositor;

    stage->renderFrame(compositor);
    EXPECT_EQ(compositor.texturesMade, 1);
    shape->setX(30);
    shape->setScale(1.1);
    stage->renderFrame(compositor);
    EXPECT_EQ(compositor.texturesMade, 1);
    shape->setScale(2);
    stage->renderFrame(compositor);
    EXPECT_EQ(compositor.texturesMade, 2);
    // Drawn sharp at the new scale: the circle's middle row is fully covered up to near its edge.
    EXPECT_EQ(compositor.readPixels().at(30 + 2 * 50 + 2 * 38, 2 * 50).a, 255);
    shape->graphics().drawRect(0, 0, 5, 5);
    stage->renderFrame(compositor);
    EXPECT_EQ(compositor.texturesMade, 3);
    // Off stage it gives its texture back.
    shape->removeFromParent();
    EXPECT_EQ(compositor.textureBytes(), 0u);
}

TEST(Graphics, ArtLargerThanARasterIsKeptAndAClearCatcherMakesNone)
{
    FakeWindow window;
    auto stage = make<Stage>(window);
    // A backdrop wider than the largest raster, moved every frame: it is rasterised once at the scale that fits.
    auto backdrop = make<Shape>();
    backdrop->graphics().beginFill(0x336699);
    backdrop->graphics().drawRect(-4096, -4096, 8192, 8192);
    stage->addChild(backdrop);
    // A screen's clear input catcher draws nothing and still makes a tap one on its screen.
    auto screen = make<Sprite>();
    auto catcher = make<Shape>();
    catcher->graphics().beginFill(0x000000, 0);
    catcher->graphics().drawRect(-4096, -4096, 8192, 8192);
    screen->addChild(catcher);
    stage->addChild(screen);
    CountingCompositor compositor;

    for (int frame = 0; frame < 3; ++frame) {
        // The move calls for a new frame without changing the drawing, so the count must stay at
        // 1.
        backdrop->setX(frame);
        ASSERT_TRUE(stage->renderFrame(compositor));
    }
    EXPECT_EQ(compositor.texturesMade, 1);
    EXPECT_EQ(compositor.readPixels().at(10, 10), (Rgba{0x33, 0x66, 0x99, 255}));
    // The catcher is a Shape, which takes no input itself, so the hit goes to the Sprite that
    // holds it, even with a fill of opacity 0.
    EXPECT_EQ(stage->hitTarget({10, 10}), screen.get());
}

}  // namespace
}  // namespace runtime
