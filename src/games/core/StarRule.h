#pragma once
/// Stars for a level from the share of its time that is left, and the rule by which a scene record keeps them.

#include <cstdint>

#include "games/core/SceneInfo.h"

namespace games {

/// The least share of the full time that must be left for three and for two stars.
struct StarBounds {
    double three = 0;
    double two = 0;
};

/// Stars for a level: the more of the countdown is left, the more stars. A level without a time gives one.
int starsFor(int secondsLeft, int fullTime, StarBounds bounds);

/// Stores `stars` in `scene` when they are more than it holds; answers whether it changed, so must be saved.
bool keepBestStars(SceneInfo& scene, int stars);

}  // namespace games
