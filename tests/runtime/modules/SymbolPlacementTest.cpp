/*
 * Checks interpolate() between two placements: rotation takes the shorter arc, the numeric fields
 * blend linearly, and symbol and visibility come from the starting placement.
 */
#include "runtime/modules/SymbolPlacement.h"

#include <gtest/gtest.h>

namespace runtime {
namespace {

TEST(SymbolPlacement, TweensTurnTheShortWayAndKeepTheObjectsIdentity)
{
    struct Case {
        double from;
        double to;
        double halfway;
    };
    // The halfway value is the start plus half the shorter turn, not wrapped back into a range:
    // 170 to -170 is +20, giving 180, while 0 to 270 is -90, giving -45. From 10 to 370 there is
    // no turn at all.
    const Case turns[] = {{0, 90, 45}, {170, -170, 180}, {-170, 170, -180}, {10, 370, 10}, {0, 270, -45}};
    for (const Case& turn : turns) {
        Placement from{.symbol = "dial", .name = "hand", .rotation = turn.from};
        Placement to{.symbol = "other", .name = "hand", .rotation = turn.to, .tween = true};
        EXPECT_NEAR(interpolate(from, to, 0.5).rotation, turn.halfway, 1e-9) << turn.from << " to " << turn.to;
    }

    Placement from{.symbol = "dial", .x = 0, .y = 10, .scaleX = 1, .alpha = 0, .visible = false};
    Placement to{.symbol = "other", .x = 100, .y = 30, .scaleX = 3, .alpha = 1};
    const Placement quarter = interpolate(from, to, 0.25);
    EXPECT_EQ(quarter.x, 25);
    EXPECT_EQ(quarter.y, 15);
    EXPECT_EQ(quarter.scaleX, 1.5);
    EXPECT_EQ(quarter.alpha, 0.25);
    EXPECT_EQ(quarter.symbol, "dial");
    EXPECT_FALSE(quarter.visible);
}

}  // namespace
}  // namespace runtime
