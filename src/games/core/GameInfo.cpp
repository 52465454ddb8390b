/*
 * Makes, resets and sums up the player's progress, with the record layout deciding which scene
 * list and which find modes count. Fresh scene lists come from `freshScenes`, both at a first
 * start and at a reset. The layout is held by pointer and read on nearly every call.
 */
#include "games/core/GameInfo.h"

#include <algorithm>

namespace games {

GameInfo::GameInfo(const RecordLayout& layout, std::uint32_t startingScene)
    : currentSceneNum(startingScene), layout_(&layout)
{
    // Filled in the body because `layout_` is declared after the lists and `freshScenes` reads it.
    sceneInfo = freshScenes(layout.sceneCount, false);
    casualSceneInfo = freshScenes(layout.casualSceneCount, false);
}

std::vector<SceneInfo> GameInfo::freshScenes(std::uint32_t count, bool firstOpen) const
{
    std::vector<SceneInfo> scenes(count, SceneInfo::fresh(layout_->modeCount));
    // A game without a casual map has a count of 0, and `front` on an empty list is undefined.
    if (firstOpen && !scenes.empty()) {
        scenes.front().isEnable = true;
    }
    return scenes;
}

bool GameInfo::isCompleted() const
{
    return std::all_of(sceneInfo.begin(), sceneInfo.end(), [this](const SceneInfo& scene) {
        const auto& modes = layout_->completionModes;
        return std::all_of(modes.begin(), modes.end(), [&scene](HoType mode) { return scene.done(mode); });
    });
}

std::uint32_t GameInfo::getTotalScore() const
{
    std::uint32_t total = 0;
    for (const SceneInfo& scene : sceneInfo) {
        for (HoType mode : layout_->summedModes) {
            // A mode beyond the record's list adds nothing: with three entries, ANAGRAM (index 3)
            // is skipped. The total wraps past 32 bits.
            const std::size_t index = indexOf(mode);
            if (index < scene.score.size()) {
                total += scene.score[index];
            }
        }
    }
    return total;
}

bool GameInfo::checkSceneIsOneComplete(std::size_t scene) const
{
    return scene < sceneInfo.size() && sceneInfo[scene].doneInAny(layout_->completionModes);
}

void GameInfo::resetStoryMode()
{
    if (layout_->sceneList == RecordLayout::SceneList::STORY) {
        sceneInfo = freshScenes(layout_->sceneCount, true);
    } else {
        currentSceneNum = 0;
        scoreStoryMode = 0;
    }
    boughtItem.clear();
    currentLookVec.clear();
}

void GameInfo::resetArcadeMode()
{
    // The scene list belongs to one mode only, so the story's and the arcade's resets never clear
    // the same list.
    if (layout_->sceneList == RecordLayout::SceneList::ARCADE) {
        sceneInfo = freshScenes(layout_->sceneCount, true);
    } else {
        casualSceneInfo = freshScenes(layout_->casualSceneCount, true);
    }
    difficultLevel = DifficultLevel::CASUAL;
    isFinishedCasualNormal = false;
}

}  // namespace games
