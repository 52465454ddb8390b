/*
 * Checks the easing curves as plain functions from progress to eased progress: first the end
 * points that all of them share, then known values and the overshoot of particular curves.
 */
#include "runtime/time/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace runtime {
namespace {

TEST(Easing, EveryCurveRunsFromExactlyZeroToExactlyOne)
{
    // Counts through the enumerators by number, so bounceInOut has to stay the last one for the
    // loop to reach them all.
    for (int i = 0; i <= static_cast<int>(Ease::bounceInOut); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(eased(ease, 0), 0) << i;
        EXPECT_EQ(eased(ease, 1), 1) << i;
        EXPECT_EQ(eased(ease, -0.5), 0) << i;
        EXPECT_EQ(eased(ease, 1.5), 1) << i;
    }
}

TEST(Easing, CurvesHaveTheirKnownShapes)
{
    struct Case {
        Ease ease;
        double t;
        double expected;
    };
    // The in-out curves join two half-size copies: quintInOut at 0.25 is 0.5 * (2 * 0.25)^5 =
    // 0.015625. bounceOut first touches 1 at 1 / 2.75.
    const Case cases[] = {
        {Ease::linear, 0.3, 0.3},
        {Ease::quadIn, 0.5, 0.25},
        {Ease::quadOut, 0.5, 0.75},
        {Ease::quadInOut, 0.25, 0.125},
        {Ease::quadInOut, 0.75, 0.875},
        {Ease::cubicOut, 0.5, 0.875},
        {Ease::quintInOut, 0.5, 0.5},
        {Ease::quintInOut, 0.25, 0.5 * std::pow(0.5, 5)},
        {Ease::sineOut, 0.5, std::sin(std::numbers::pi / 4)},
        {Ease::bounceOut, 1 / 2.75, 1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(eased(c.ease, c.t), c.expected, 1e-12) << static_cast<int>(c.ease) << " at " << c.t;
    }
    // Back pulls back before it goes and overshoots on the way out; elastic swings past its end.
    EXPECT_LT(eased(Ease::backIn, 0.3), 0);
    EXPECT_GT(eased(Ease::backOut, 0.7), 1);
    EXPECT_GT(eased(Ease::elasticOut, 0.1), 1);
    for (double t = 0; t <= 1; t += 0.01) {
        EXPECT_GE(eased(Ease::bounceOut, t), 0);
        EXPECT_LE(eased(Ease::bounceOut, t), 1 + 1e-12);
    }
}

}  // namespace
}  // namespace runtime
