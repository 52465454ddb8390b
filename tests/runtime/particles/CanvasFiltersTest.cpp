#include "runtime/particles/CanvasFilters.h"

#include <gtest/gtest.h>

namespace runtime {
namespace {

TEST(CanvasFilters, ABlurOfTwoSpreadsAPixelOverItsNeighboursAndNoFurther)
{
    Image canvas(5, 5);
    canvas.at(2, 2) = {255, 128, 0, 255};
    CanvasFilters filters;
    filters.add(BlurFilter{2, 2, 1});
    filters.apply(canvas);
    // A box two pixels wide weighs a quarter, a half and a quarter along each axis.
    const int expectedAlpha[5][5] = {
        {0, 0, 0, 0, 0}, {0, 15, 31, 15, 0}, {0, 31, 63, 31, 0}, {0, 15, 31, 15, 0}, {0, 0, 0, 0, 0},
    };
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(canvas.at(x, y).a, expectedAlpha[y][x]) << x << "," << y;
        }
    }
    EXPECT_EQ(canvas.at(2, 2), (Rgba{63, 32, 0, 63}));
}

TEST(CanvasFilters, AnOpacityMultiplyKeepsColoursAndFadesAllTheWayOut)
{
    Image canvas(1, 1, Rgba{200, 100, 50, 200});
    CanvasFilters filters;
    filters.add(AlphaMultiply{0.96});
    filters.apply(canvas);
    EXPECT_EQ(canvas.at(0, 0), (Rgba{192, 96, 48, 192}));
    for (int frame = 0; frame < 200; ++frame) {
        filters.apply(canvas);
    }
    EXPECT_EQ(canvas.at(0, 0), Rgba{});
}

}  // namespace
}  // namespace runtime
