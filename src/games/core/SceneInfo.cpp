/*
 * Builds empty scene records and answers whether a scene was finished in given modes; a mode whose
 * index lies past the list reads as not finished.
 */
#include "games/core/SceneInfo.h"

#include <algorithm>

namespace games {

SceneInfo SceneInfo::fresh(std::size_t modeCount)
{
    SceneInfo scene;
    scene.hoType.assign(modeCount, 0);
    scene.score.assign(modeCount, 0);
    return scene;
}

bool SceneInfo::done(HoType mode) const
{
    const std::size_t index = indexOf(mode);
    return index < hoType.size() && hoType[index] == 1;
}

bool SceneInfo::doneInAny(const std::vector<HoType>& modes) const
{
    return std::any_of(modes.begin(), modes.end(), [this](HoType mode) { return done(mode); });
}

}  // namespace games
