#pragma once
/// How one game's progress record is laid out: how many scene records it holds and how long their per-mode lists
/// are, which find modes complete the arcade map and which count towards the total score, and which play mode the
/// scene list records.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "games/core/HoType.h"

namespace games {

struct RecordLayout {
    /// Which play mode the scene records of `sceneInfo` belong to. The story's progress is kept there when the
    /// story is a map of levels; a story told step by step keeps its step in `currentSceneNum` instead.
    enum class SceneList { STORY, ARCADE };

    /// Records in `sceneInfo`.
    std::uint32_t sceneCount = 0;
    /// Records in `casualSceneInfo`: the casual map of a game whose scene list is its story, else none.
    std::uint32_t casualSceneCount = 0;
    /// Entries in each scene record's per-mode lists; only find modes below it may index them.
    std::size_t modeCount = 0;
    SceneList sceneList = SceneList::ARCADE;
    /// The find modes that must all be done in every scene for the map to count as completed.
    std::vector<HoType> completionModes;
    /// The find modes whose scores make the total.
    std::vector<HoType> summedModes;
    /// The highest story step a record may hold.
    std::uint32_t lastStoryStep = 0;
    /// The most stars a level earns.
    std::uint32_t maxStars = 3;
};

}  // namespace games
