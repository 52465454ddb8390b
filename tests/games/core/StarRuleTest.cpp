/*
 * Checks how the share of time left becomes one to three stars, and that a scene's stars can only
 * rise.
 */
#include "games/core/StarRule.h"

#include <gtest/gtest.h>

namespace games {
namespace {

TEST(StarRule, TheShareOfTimeLeftGivesTheStars)
{
    constexpr StarBounds ROOM{0.85, 0.45};
    struct Case {
        int secondsLeft;
        int fullTime;
        int stars;
    };
    // With 150 seconds the bounds fall at 127.5 and 67.5, so 128 and 68 are the lowest whole
    // seconds for three and two stars. Overrun time and a full time of 0 still give one star.
    for (const Case& test : {Case{150, 150, 3}, Case{128, 150, 3}, Case{127, 150, 2}, Case{68, 150, 2},
                             Case{67, 150, 1}, Case{0, 150, 1}, Case{-1, 150, 1}, Case{10, 0, 1}}) {
        EXPECT_EQ(starsFor(test.secondsLeft, test.fullTime, ROOM), test.stars)
            << test.secondsLeft << " of " << test.fullTime;
    }
}

TEST(StarRule, ASceneKeepsItsBestStars)
{
    SceneInfo scene = SceneInfo::fresh(4);
    EXPECT_TRUE(keepBestStars(scene, 2));
    EXPECT_FALSE(keepBestStars(scene, 1));
    // The result tells whether the stored value rose, so an equal result counts as no change.
    EXPECT_FALSE(keepBestStars(scene, 2));
    EXPECT_EQ(scene.starsNum, 2U);
    EXPECT_TRUE(keepBestStars(scene, 3));
    EXPECT_EQ(scene.starsNum, 3U);
}

}  // namespace
}  // namespace games
