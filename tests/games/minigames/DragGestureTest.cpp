/*
 * Checks that a press turns into at most one direction, decided by the first move that goes far
 * enough, and that a release ends it.
 */
#include "games/minigames/rules/DragGesture.h"

#include <gtest/gtest.h>

namespace games {
namespace {

TEST(DragGesture, TheFirstMovePastTheThresholdDecidesOncePerPress)
{
    struct Case {
        runtime::Point to;
        std::optional<Direction> direction;
    };
    // The straight-line distance must exceed 5: (3, 4) is exactly 5 and decides nothing, while (4,
    // -4.5) is about 6.02 and goes up, its vertical part being the larger.
    const Case cases[] = {
        {{5, 0}, std::nullopt},      {{3, 4}, std::nullopt},    {{5.1, 0}, Direction::Right},
        {{-6, 2}, Direction::Left},  {{3, 3}, std::nullopt},    {{4, -4.5}, Direction::Up},
        {{-3.5, 3.5}, std::nullopt}, {{5, 5}, Direction::Down},  // a tie counts as vertical
        {{-5, -5}, Direction::Up},
    };
    for (const Case& c : cases) {
        DragGesture drag(5);
        drag.press({100, 100});
        EXPECT_EQ(drag.move(runtime::Point{100, 100} + c.to), c.direction) << c.to.x << "," << c.to.y;
    }

    DragGesture drag(5);
    drag.press({0, 0});
    EXPECT_EQ(drag.move({0, 20}), Direction::Down);
    // The press has already given its direction, so going on 40 to the right gives no second one.
    EXPECT_EQ(drag.move({40, 20}), std::nullopt);
}

TEST(DragGesture, AReleaseEndsThePressSoALaterHoverMovesNothing)
{
    DragGesture drag(10);
    drag.press({0, 0});
    EXPECT_EQ(drag.move({8, 0}), std::nullopt);
    drag.release();
    EXPECT_FALSE(drag.pressed());
    // 50 is well past the threshold of 10, so only the release can be what keeps this move silent.
    EXPECT_EQ(drag.move({50, 0}), std::nullopt);
}

}  // namespace
}  // namespace games
