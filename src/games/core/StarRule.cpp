/*
 * Turns the share of time left into one to three stars, and raises a scene's stored stars but
 * never lowers them.
 */
#include "games/core/StarRule.h"

namespace games {

int starsFor(int secondsLeft, int fullTime, StarBounds bounds)
{
    if (fullTime <= 0) {
        return 1;
    }
    // With a full time of 120 and bounds 0.5 and 0.25, 60 left gives three stars, 30 two and 29
    // one.
    const double share = static_cast<double>(secondsLeft) / fullTime;
    if (share >= bounds.three) {
        return 3;
    }
    return share >= bounds.two ? 2 : 1;
}

bool keepBestStars(SceneInfo& scene, int stars)
{
    // The sign is tested first, since a negative count would become a huge unsigned one.
    if (stars <= 0 || static_cast<std::uint32_t>(stars) <= scene.starsNum) {
        return false;
    }
    scene.starsNum = static_cast<std::uint32_t>(stars);
    return true;
}

}  // namespace games
