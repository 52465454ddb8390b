#pragma once
/// The player's progress in one game: a record per scene of its map, the match-three level reached, the arcade
/// difficulty, the story score carried from run to run, and the avatar's shop items. It is loaded once when the
/// game starts, changed in place by controllers, scenes and the shop, and saved as a whole after each change that
/// matters (`SaveData`).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "games/core/DifficultLevel.h"
#include "games/core/GameMode.h"
#include "games/core/RecordLayout.h"
#include "games/core/SceneInfo.h"

namespace games {

/// The item the avatar wears in one category.
struct LookEntry {
    std::uint32_t categoryId = 0;
    std::uint32_t itemId = 0;

    bool operator==(const LookEntry&) const = default;
};

class GameInfo {
public:
    /// A record of a first start: fresh scene records, none of them enabled. `layout` must outlive the record.
    explicit GameInfo(const RecordLayout& layout, std::uint32_t startingScene = 0);

    const RecordLayout& layout() const { return *layout_; }

    /// Whether every scene record is done in every completion mode of the game.
    bool isCompleted() const;
    /// The scores of the summed modes over every scene record, as a 32-bit total.
    std::uint32_t getTotalScore() const;
    /// Whether scene `scene` is done in at least one completion mode.
    bool checkSceneIsOneComplete(std::size_t scene) const;

    /// For a new game. The story's: its map starts again with the first level open (or its step and score go
    /// back to 0), and the shop's items are gone.
    void resetStoryMode();
    /// The arcade's: its map starts again with the first scene open, at casual difficulty with expert closed.
    void resetArcadeMode();
    void resetMatchMode() { matchThreeCount = 0; }

    bool operator==(const GameInfo&) const = default;

    std::vector<SceneInfo> sceneInfo;
    /// Ashgrove's casual map.
    std::vector<SceneInfo> casualSceneInfo;
    /// Match-three levels finished: the index of the next one.
    std::uint32_t matchThreeCount = 0;
    DifficultLevel difficultLevel = DifficultLevel::CASUAL;
    /// The arcade map was completed at casual or normal difficulty, which opens expert.
    bool isFinishedCasualNormal = false;
    /// The story step reached.
    std::uint32_t currentSceneNum = 0;
    std::uint32_t scoreStoryMode = 0;
    std::string currentMode;
    std::int32_t currentNum = 0;
    std::uint32_t score = 0;
    GameMode gameMode = GameMode::STORY;
    bool showEmailScreen = true;
    /// Ids of the shop items bought.
    std::vector<std::uint32_t> boughtItem;
    /// At a category's index, what the avatar wears in it.
    std::vector<LookEntry> currentLookVec;

    /// `count` fresh scene records of this record's layout, the first enabled when `firstOpen`.
    std::vector<SceneInfo> freshScenes(std::uint32_t count, bool firstOpen) const;

private:
    const RecordLayout* layout_;
};

}  // namespace games
