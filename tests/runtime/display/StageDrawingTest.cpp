#include "runtime/display/Stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "runtime/display/CountingCompositor.h"
#include "runtime/display/FakeWindow.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/render/SoftwareCompositor.h"

namespace runtime {
namespace {

using testing::CountingCompositor;
using testing::FakeWindow;

Ref<Shape> block(double width, double height, std::uint32_t rgb)
{
    auto shape = make<Shape>();
    shape->graphics().beginFill(rgb);
    shape->graphics().drawRect(0, 0, width, height);
    return shape;
}

int differingPixels(const Image& a, const Image& b)
{
    EXPECT_EQ(a.width(), b.width());
    EXPECT_EQ(a.height(), b.height());
    int count = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            count += a.at(x, y) == b.at(x, y) ? 0 : 1;
        }
    }
    return count;
}

TEST(StageDrawing, DrawsNothingWhenNothingChangedAndOnlyAroundWhatMoved)
{
    FakeWindow window(1024, 600);
    auto stage = make<Stage>(window);
    auto moving = block(20, 20, 0xFF0000);
    moving->setPosition(100, 100);
    stage->addChild(block(1024, 600, 0x00FF00));
    stage->addChild(moving);
    CountingCompositor compositor;

    EXPECT_TRUE(stage->renderFrame(compositor));
    EXPECT_EQ(compositor.lastDamage, (PixelRect{0, 0, 1024, 600}));
    EXPECT_FALSE(stage->renderFrame(compositor));
    EXPECT_EQ(compositor.frames, 1);

    moving->setX(110);
    EXPECT_TRUE(stage->renderFrame(compositor));
    const PixelRect damage = compositor.lastDamage;
    EXPECT_LE(damage.x, 100);
    EXPECT_GE(damage.x + damage.width, 130);
    EXPECT_LT(damage.width * damage.height, 50 * 50);
    EXPECT_EQ(compositor.readPixels().at(125, 110), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(compositor.readPixels().at(105, 110), (Rgba{0, 255, 0, 255}));

    // Taking an object away redraws where it was.
    moving->removeFromParent();
    EXPECT_TRUE(stage->renderFrame(compositor));
    EXPECT_EQ(compositor.readPixels().at(125, 110), (Rgba{0, 255, 0, 255}));

    // A window of another size is drawn whole.
    window.resize(1200, 600);
    EXPECT_TRUE(stage->renderFrame(compositor));
    EXPECT_EQ(compositor.lastDamage, (PixelRect{0, 0, 1200, 600}));
}

TEST(StageDrawing, ShowAllLetterboxesAndFoldsTheScaleIntoWhatItDraws)
{
    FakeWindow window(1300, 600, 2);  // 2600x1200 pixels: the stage is drawn at twice its size, with bars
    auto stage = make<Stage>(window);
    stage->setBackground({0, 0, 255, 255});
    auto corner = block(10, 10, 0xFF0000);
    stage->addChild(corner);
    CountingCompositor compositor;
    stage->renderFrame(compositor);
    const Image shot = compositor.readPixels();
    ASSERT_EQ(shot.width(), 2600);
    EXPECT_EQ(stage->stageWidth(), 1024);
    // 2600 - 2048 = 552 pixels of bars, half on each side.
    EXPECT_EQ(shot.at(275, 10), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(shot.at(276 + 19, 19), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(shot.at(276 + 21, 21), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(shot.at(2600 - 276, 10), (Rgba{0, 0, 0, 255}));
    const Point middle = stage->windowToStage({1300, 600});
    EXPECT_DOUBLE_EQ(middle.x, 512);
    EXPECT_DOUBLE_EQ(middle.y, 300);
}

/// The largest difference of any channel between two pictures of one size.
int largestDifference(const Image& a, const Image& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Rgba p = a.at(x, y);
            const Rgba q = b.at(x, y);
            largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    }
    return largest;
}

TEST(StageDrawing, ABlurThatChangesFiltersTheSameLayerAgainAndAWideOneLooksAsAtFullResolution)
{
    FakeWindow window(1024, 600);
    auto stage = make<Stage>(window);
    auto room = make<Sprite>();
    room->addChild(block(1024, 600, 0x204080));
    auto lamp = block(300, 200, 0xFFE040);
    lamp->setPosition(200, 150);
    room->addChild(lamp);
    stage->addChild(room);
    CountingCompositor partial;
    CountingCompositor whole;

    for (const double blur : {1.5, 3.0, 6.0, 10.0}) {
        room->setFilters({BlurFilter{blur, blur, 1}});
        stage->renderFrame(partial);
        stage->renderWhole(whole);
        ASSERT_EQ(differingPixels(partial.readPixels(), whole.readPixels()), 0) << "blurred by " << blur;
    }
    // One layer at full resolution and one at half, filtered four times.
    EXPECT_EQ(partial.layers, 2);
    EXPECT_EQ(partial.filterRuns, 4);

    // The same blur at full resolution, drawn straight onto the compositor.
    SoftwareCompositor reference;
    reference.beginFrame(1024, 600, {0, 0, 1024, 600}, {0, 0, 0, 255});
    reference.beginLayer({-2, -2, 1028, 604});
    reference.fillRect({0, 0, 1024, 600}, Matrix{}, {0x20, 0x40, 0x80, 255});
    reference.fillRect({200, 150, 300, 200}, Matrix{}, {0xFF, 0xE0, 0x40, 255});
    const auto layer = reference.endLayer();
    Point grown;
    const auto blurred = reference.applyFilters(*layer, {BlurFilter{10, 10, 1}}, 1, grown);
    reference.fillRect({0, 0, 1024, 600}, Matrix{}, stage->background());
    reference.drawTexture(*blurred, {0, 0, 1.0 * blurred->width(), 1.0 * blurred->height()},
                          Matrix::translation(-2 - grown.x, -2 - grown.y), {}, Smoothing::Nearest);
    reference.endFrame();
    EXPECT_LE(largestDifference(partial.readPixels(), reference.readPixels()), 24)
        << "a wide blur drawn at half resolution lies where the full one does and looks much like it";

    // A move by whole pixels neither draws nor filters the room again.
    room->setX(7);
    stage->renderFrame(partial);
    EXPECT_EQ(partial.layers, 2);
    EXPECT_EQ(partial.filterRuns, 4);
    // A change beneath it does both.
    lamp->setY(160);
    stage->renderFrame(partial);
    EXPECT_EQ(partial.layers, 3);
    EXPECT_EQ(partial.filterRuns, 5);
}

TEST(StageDrawing, AMaskMovingOverStillContentDrawsOnlyTheMaskAgain)
{
    FakeWindow window(1024, 600);
    auto stage = make<Stage>(window);
    stage->addChild(block(1024, 600, 0x30A030));
    auto curtain = block(1024, 600, 0x101018);
    auto opening = block(300, 300, 0xFFFFFF);
    stage->addChild(curtain);
    stage->addChild(opening);
    curtain->setMask(opening);
    CountingCompositor partial;
    CountingCompositor whole;
    stage->renderFrame(partial);
    EXPECT_EQ(partial.layers, 2) << "the curtain's layer and the mask's";

    for (int step = 1; step <= 4; ++step) {
        opening->setPosition(100.0 * step, 40.0 * step);
        stage->renderFrame(partial);
        stage->renderWhole(whole);
        ASSERT_EQ(differingPixels(partial.readPixels(), whole.readPixels()), 0) << "after move " << step;
    }
    EXPECT_EQ(partial.layers, 2 + 4);

    // The curtain's own opacity is in its layer, so fading it draws the layer again.
    curtain->setAlpha(0.5);
    stage->renderFrame(partial);
    stage->renderWhole(whole);
    EXPECT_EQ(differingPixels(partial.readPixels(), whole.readPixels()), 0);
    EXPECT_EQ(partial.layers, 2 + 4 + 2);
}

TEST(StageDrawing, MaskedContentMovedByWholePixelsKeepsItsLayerAndDrawsOnlyItsMaskAgain)
{
    FakeWindow window(1024, 600);
    auto stage = make<Stage>(window);
    auto room = make<Sprite>();
    room->addChild(block(2048, 1200, 0x30A030));
    auto curtain = make<Sprite>();
    curtain->addChild(block(2048, 1200, 0x101018));
    curtain->addChild(block(40, 40, 0xC0C040));  // a mark, so that a layer put in the wrong place shows
    curtain->setAlpha(0.8);
    auto opening = block(200, 200, 0xFFFFFF);
    opening->setPosition(100, 50);
    room->addChild(curtain);
    room->addChild(opening);
    curtain->setMask(opening);
    stage->addChild(room);
    CountingCompositor partial;
    stage->renderFrame(partial);
    ASSERT_EQ(partial.layers, 2) << "the curtain's layer and the mask's";

    // A scrolling room: whole-pixel moves draw only the mask; a move by a fraction draws the curtain again too.
    const std::vector<std::pair<Point, int>> moves{{{-10, 0}, 3}, {{-20, -10}, 4}, {{-20.5, -10}, 6}, {{-30, 0}, 8}};
    for (const auto& [to, layers] : moves) {
        room->setPosition(to.x, to.y);
        stage->renderFrame(partial);
        CountingCompositor fresh;
        stage->renderWhole(fresh);
        EXPECT_EQ(differingPixels(partial.readPixels(), fresh.readPixels()), 0) << to.x << ", " << to.y;
        EXPECT_EQ(partial.layers, layers) << to.x << ", " << to.y;
    }
}

TEST(StageDrawing, AMaskThatStaysWhereItWasWhileItsContentMovesIsDrawnOverTheContentsNewPlace)
{
    FakeWindow window(1024, 600);
    auto stage = make<Stage>(window);
    stage->addChild(block(1024, 600, 0x30A030));
    auto room = make<Sprite>();
    auto curtain = make<Sprite>();
    curtain->addChild(block(200, 150, 0x101018));
    curtain->addChild(block(20, 20, 0xC0C040));  // a mark, so that a layer put in the wrong place shows
    curtain->setPosition(50, 40);
    room->addChild(curtain);
    stage->addChild(room);
    // The opening is not in the room: it keeps its place on the stage as the room scrolls.
    auto opening = block(80, 80, 0xFFFFFF);
    opening->setPosition(60, 50);
    stage->addChild(opening);
    curtain->setMask(opening);
    CountingCompositor partial;
    stage->renderFrame(partial);
    stage->renderFrame(partial);

    // Scrolled by whole pixels, the curtain's layer moves with the room, and the mask, the same drawing, must be
    // drawn over the layer's new area.
    for (const int step : {1, 2, 3}) {
        room->setPosition(-10.0 * step, -5.0 * step);
        stage->renderFrame(partial);
        CountingCompositor fresh;
        stage->renderWhole(fresh);
        EXPECT_EQ(differingPixels(partial.readPixels(), fresh.readPixels()), 0) << "after move " << step;
    }
}

TEST(StageDrawing, AMaskAtRestIsDrawnAgainOnlyWhenItOrWhatItHoldsChanges)
{
    FakeWindow window(400, 300);
    auto stage = make<Stage>(window);
    stage->addChild(block(400, 300, 0x30A030));
    auto curtain = block(400, 300, 0x101018);
    auto opening = make<Sprite>();
    auto hole = block(60, 60, 0xFFFFFF);
    opening->addChild(hole);
    stage->addChild(curtain);
    stage->addChild(opening);
    curtain->setMask(opening);
    CountingCompositor partial;
    stage->renderFrame(partial);
    ASSERT_EQ(partial.layers, 2) << "the curtain's layer and the mask's";

    // Each step either leaves the mask alone or changes it; only a change draws its layer again, and every frame
    // shows what a stage drawn afresh shows. The first frame in which curtain and mask both stood still since the
    // last one draws one layer more, of the curtain through its mask, which serves until either changes.
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"all drawn again, nothing changed", [&] { stage->invalidateAll(); }},
        {"all drawn again, the product kept", [&] { stage->invalidateAll(); }},
        {"what the mask holds moved", [&] { hole->setPosition(120, 90); }},
        {"the mask moved", [&] { opening->setPosition(-30, 20); }},
        {"something beside it changed", [&] { stage->addChild(block(10, 10, 0xFF0000)); }},
        {"what the mask holds was redrawn", [&] { hole->graphics().drawRect(100, 0, 50, 50); }},
    };
    const std::vector<int> layersAfter{3, 3, 4, 5, 6, 7};
    for (std::size_t step = 0; step < steps.size(); ++step) {
        steps[step].second();
        stage->renderFrame(partial);
        CountingCompositor fresh;
        stage->renderWhole(fresh);
        EXPECT_EQ(differingPixels(partial.readPixels(), fresh.readPixels()), 0) << steps[step].first;
        EXPECT_EQ(partial.layers, layersAfter[step]) << steps[step].first;
    }
}

/// Random changes to a tree with filters and masks: each partial frame must leave the same pixels as drawing the
/// whole stage afresh.
class PartialDrawing : public ::testing::TestWithParam<unsigned> {};

TEST_P(PartialDrawing, PartialFramesAddUpToWholeOnes)
{
    FakeWindow window(300, 150);  // the stage drawn at 0.25 scale with bars at the sides
    auto stage = make<Stage>(window);
    std::mt19937 random(GetParam());
    auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    auto between = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    const std::uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF, 0x808080};

    std::vector<Ref<Sprite>> groups;
    for (int i = 0; i < 3; ++i) {
        auto group = make<Sprite>();
        group->setPosition(between(0, 700), between(0, 400));
        for (int j = 0; j < 3; ++j) {
            auto piece = block(between(20, 200), between(20, 200), colours[pick(6)]);
            piece->setPosition(between(-50, 200), between(-50, 200));
            group->addChild(piece);
        }
        stage->addChild(group);
        groups.push_back(group);
    }
    groups[0]->setFilters({GlowFilter{}});
    auto mask = block(120, 120, 0xFFFFFF);
    groups[1]->addChild(mask);
    groups[1]->setMask(mask);
    auto outsideMask = block(300, 80, 0xFFFFFF);
    stage->addChild(outsideMask);
    groups[2]->setMask(outsideMask);

    CountingCompositor partial;
    CountingCompositor whole;
    for (int step = 0; step < 120; ++step) {
        auto& group = groups[static_cast<std::size_t>(pick(3))];
        DisplayObject* child = group->numChildren() > 0 ? group->childAt(pick(group->numChildren())) : nullptr;
        switch (pick(11)) {
        case 0:
            group->setPosition(group->x() + between(-60, 60), group->y() + between(-40, 40));
            break;
        case 1:
            group->setRotation(between(-30, 30));
            break;
        case 2:
            if (child) {
                child->setAlpha(between(0, 1));
                child->setColorTransform(ColorTransform::tint(colours[pick(6)], between(0, 1)));
            }
            break;
        case 3:
            if (child) {
                child->setVisible(!child->visible());
            }
            break;
        case 4: {
            auto piece = block(between(10, 150), between(10, 150), colours[pick(6)]);
            piece->setPosition(between(-50, 200), between(-50, 200));
            group->addChildAt(piece, pick(group->numChildren() + 1));
            break;
        }
        case 5:
            if (child && child != mask.get() && group->numChildren() > 1) {
                child->removeFromParent();
            }
            break;
        case 6:
            if (child) {
                group->setChildIndex(*child, pick(group->numChildren()));
            }
            break;
        case 7:
            if (auto* shape = dynamic_cast<Shape*>(child)) {
                shape->graphics().clear();
                shape->graphics().beginFill(colours[pick(6)], between(0.3, 1));
                shape->graphics().drawCircle(between(0, 100), between(0, 100), between(5, 80));
            }
            break;
        case 8:
            switch (pick(3)) {
            case 0:
                group->setFilters({});
                break;
            case 1:
                group->setFilters({BlurFilter{between(2, 30), between(2, 30), 1}});
                break;
            default: {
                DropShadowFilter shadow;
                shadow.distance = between(2, 20);
                shadow.angle = between(0, 360);
                shadow.blurX = between(2, 16);
                shadow.blurY = between(2, 16);
                shadow.alpha = between(0.3, 1);
                group->setFilters({shadow});
                break;
            }
            }
            break;
        case 9:
            mask->setPosition(between(-50, 150), between(-50, 150));
            break;
        case 10:
            outsideMask->setPosition(between(0, 800), between(0, 500));
            break;
        }
        stage->renderFrame(partial);
        stage->renderWhole(whole);
        ASSERT_EQ(differingPixels(partial.readPixels(), whole.readPixels()), 0) << "after step " << step;
    }
    // Filtered results were reused on frames where the filtered group did not change.
    EXPECT_LT(partial.filterRuns, whole.filterRuns);
}

// Each of these sequences once left pixels that a partial frame missed: smoothed edges cut off by a layer or by
// culling, next to masked, shadowed and rotated groups.
INSTANTIATE_TEST_SUITE_P(StageDrawing, PartialDrawing, ::testing::Values(7U, 17U, 29U, 38U));

}  // namespace
}  // namespace runtime
