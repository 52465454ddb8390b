#include <gtest/gtest.h>

#include "runtime/render/CpuFilters.h"
#include "runtime/render/Filter.h"
#include "runtime/render/FilterMath.h"

namespace runtime {
namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};

TEST(Filter, MarginsFollowBlurQualityAndShadowOffsetAndAddUp)
{
    DropShadowFilter right;
    right.angle = 0;
    right.distance = 5;
    DropShadowFilter inner = right;
    inner.inner = true;
    GlowFilter innerGlow;
    innerGlow.inner = true;
    const struct {
        const char* name;
        FilterList filters;
        FilterMargin expected;
    } cases[] = {
        {"blur", {BlurFilter{4, 6, 1}}, {2, 3, 2, 3}},
        {"blur of three passes", {BlurFilter{4, 4, 3}}, {6, 6, 6, 6}},
        {"blur of no pass", {BlurFilter{4, 4, 0}}, {0, 0, 0, 0}},
        {"outer glow", {GlowFilter{}}, {3, 3, 3, 3}},
        {"inner glow", {innerGlow}, {0, 0, 0, 0}},
        {"shadow to the right", {right}, {0, 2, 7, 2}},
        {"inner shadow", {inner}, {0, 0, 0, 0}},
        {"colour matrix", {ColorMatrixFilter{}}, {0, 0, 0, 0}},
        {"blur then shadow", {BlurFilter{4, 4, 1}, right}, {2, 4, 9, 4}},
    };
    for (const auto& c : cases) {
        const FilterMargin m = marginOf(c.filters);
        EXPECT_NEAR(m.left, c.expected.left, 1e-9) << c.name;
        EXPECT_NEAR(m.top, c.expected.top, 1e-9) << c.name;
        EXPECT_NEAR(m.right, c.expected.right, 1e-9) << c.name;
        EXPECT_NEAR(m.bottom, c.expected.bottom, 1e-9) << c.name;
    }
    EXPECT_EQ(pixelMarginOf(BlurFilter{3, 3, 1}, 2.0), (PixelMargin{3, 3, 3, 3}));
    EXPECT_EQ(pixelMarginOf(BlurFilter{3, 3, 1}, 1.0), (PixelMargin{2, 2, 2, 2}));  // 1.5 rounds outwards
}

TEST(Filter, BoxKernelsWeighTheShareOfTheBoxOverEachTap)
{
    const struct {
        double width;
        int radius;
        float inner;
        float edge;
    } cases[] = {
        {0.5, 0, 1, 1},
        {1, 0, 1, 1},
        {3, 1, 1 / 3.0f, 1 / 3.0f},
        {4, 2, 0.25f, 0.125f},
        {5.2, 3, 1 / 5.2f, 0.1f / 5.2f},
        {1000, kMaxBlurRadius, 1 / 129.0f, 1 / 129.0f},
    };
    for (const auto& c : cases) {
        const BoxKernel box = BoxKernel::ofWidth(c.width);
        EXPECT_EQ(box.radius, c.radius) << c.width;
        EXPECT_NEAR(box.inner, c.inner, 1e-6) << c.width;
        EXPECT_NEAR(box.edge, c.edge, 1e-6) << c.width;
        if (box.radius > 0) {
            EXPECT_NEAR(box.inner * (2 * box.radius - 1) + 2 * box.edge, 1.0, 1e-6) << c.width;
        }
    }
}

TEST(Filter, BlurSpreadsAPixelOverTheBoxAndAgainWithEachPass)
{
    const Image dot(1, 1, kWhite);
    const Image once = filteredOnCpu(dot, BlurFilter{3, 3, 1}, 1.0);
    ASSERT_EQ(once.width(), 5);  // 1.5 pixels each side, rounded outwards
    EXPECT_EQ(once.at(0, 0), Rgba{});
    EXPECT_EQ(once.at(2, 2), (Rgba{28, 28, 28, 28}));  // a ninth
    EXPECT_EQ(once.at(1, 3), (Rgba{28, 28, 28, 28}));
    EXPECT_EQ(once.at(4, 2), Rgba{});

    // Two passes of a box of three make the tent 1 2 3 2 1 along each axis.
    const Image twice = filteredOnCpu(dot, BlurFilter{3, 3, 2}, 1.0);
    ASSERT_EQ(twice.width(), 7);
    EXPECT_EQ(twice.at(3, 3).a, 28);  // 3/9 * 3/9, each pass rounded to bytes
    EXPECT_EQ(twice.at(1, 3).a, 9);   // 1/9 * 3/9
    EXPECT_EQ(twice.at(0, 3).a, 0);

    // Only the horizontal box spreads when the vertical one is too narrow.
    const Image wide = filteredOnCpu(dot, BlurFilter{3, 0, 1}, 1.0);
    EXPECT_EQ(wide.height(), 1);
    EXPECT_EQ(wide.at(1, 0), (Rgba{85, 85, 85, 85}));
}

/// A 4x4 white square, and what a shadow filter makes of it as rows of letters: W white, R red, . clear.
std::vector<std::string> shadowRows(const Filter& filter)
{
    const Image result = filteredOnCpu(Image(4, 4, kWhite), filter, 1.0);
    std::vector<std::string> rows;
    for (int y = 0; y < result.height(); ++y) {
        std::string row;
        for (int x = 0; x < result.width(); ++x) {
            const Rgba p = result.at(x, y);
            row += p == kWhite ? 'W' : p == kRed ? 'R' : p == Rgba{} ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(Filter, SharpDropShadowsLieAtTheirDistanceAndAngle)
{
    DropShadowFilter shadow;
    shadow.color = 0xFF0000;
    shadow.blurX = shadow.blurY = 0;
    shadow.distance = 2;
    shadow.angle = 0;
    EXPECT_EQ(shadowRows(shadow), (std::vector<std::string>{"WWWWRR", "WWWWRR", "WWWWRR", "WWWWRR"}));
    shadow.hideObject = true;
    EXPECT_EQ(shadowRows(shadow), (std::vector<std::string>{"..RRRR", "..RRRR", "..RRRR", "..RRRR"}));
    shadow.hideObject = false;
    shadow.knockout = true;
    EXPECT_EQ(shadowRows(shadow), (std::vector<std::string>{"....RR", "....RR", "....RR", "....RR"}));
    shadow.knockout = false;
    shadow.inner = true;
    shadow.angle = 90;  // falls downwards, so the inner shade lies along the top edge
    EXPECT_EQ(shadowRows(shadow), (std::vector<std::string>{"RRRR", "RRRR", "WWWW", "WWWW"}));
}

TEST(Filter, GlowsSurroundOrLineTheObjectByTheirStrength)
{
    GlowFilter glow;
    glow.color = 0xFF0000;
    glow.blurX = glow.blurY = 3;
    glow.strength = 3;  // a third of the box covered is full red
    const Image outer = filteredOnCpu(Image(4, 4, kWhite), glow, 1.0);
    ASSERT_EQ(outer.width(), 8);
    EXPECT_EQ(outer.at(2, 2), kWhite);
    EXPECT_EQ(outer.at(1, 3), kRed);                  // a third of the box covers the object
    EXPECT_EQ(outer.at(0, 3), Rgba{});                // beyond the box
    EXPECT_EQ(outer.at(1, 1), (Rgba{84, 0, 0, 84}));  // a ninth (rounded to 28/255), three times

    glow.knockout = true;
    EXPECT_EQ(filteredOnCpu(Image(4, 4, kWhite), glow, 1.0).at(2, 2), Rgba{});

    glow.knockout = false;
    glow.inner = true;
    const Image inner = filteredOnCpu(Image(5, 5, kWhite), glow, 1.0);
    ASSERT_EQ(inner.width(), 5);
    EXPECT_EQ(inner.at(0, 2), kRed);    // on the edge, a third of the box lies outside
    EXPECT_EQ(inner.at(2, 2), kWhite);  // the box lies wholly inside
}

TEST(Filter, ColourMatrixWorksOnPlainColourAndKeepsPixelsPremultiplied)
{
    ColorMatrixFilter grey;
    const double third = 1.0 / 3;
    const double rows[20] = {third, third, third, 0, 0, third, third, third, 0, 0,
                             third, third, third, 0, 0, 0,     0,     0,     1, 0};
    std::copy(std::begin(rows), std::end(rows), grey.m);
    const Image half(1, 1, {120, 0, 0, 128});  // plain red 239 at half alpha
    EXPECT_EQ(filteredOnCpu(half, grey, 1.0).at(0, 0), (Rgba{40, 40, 40, 128}));

    ColorMatrixFilter brighter;
    brighter.m[4] = 255;  // red offset: full red wherever anything is drawn
    brighter.m[19] = 0;
    EXPECT_EQ(filteredOnCpu(half, brighter, 1.0).at(0, 0), (Rgba{128, 0, 0, 128}));
}

}  // namespace
}  // namespace runtime
