#pragma once
/// Progress records written into a data folder before the app starts, so that a run begins deep in a game: a
/// story well under way, an arcade map half open or completed, match-three levels played, items bought. They are
/// written as the games write them, in each game's store under "saveData".

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "games/ashgrove/AshgroveTables.h"
#include "games/briarstone/BriarstoneTables.h"
#include "games/core/GameInfo.h"
#include "games/core/GameTable.h"
#include "games/core/RecordSchema.h"
#include "games/fernhollow/FernhollowTables.h"
#include "runtime/storage/NamedStores.h"
#include "runtime/storage/StoreName.h"

namespace journeys {

/// How far a written record has come.
enum class Depth { Fresh, Midway, Completed };

inline const std::vector<const games::GameTable*>& gameTables()
{
    static const std::vector<const games::GameTable*> tables{
        &games::ashgrove::gameTable(), &games::fernhollow::gameTable(), &games::briarstone::gameTable()};
    return tables;
}

/// A record of `table`'s layout that has come as far as `depth`.
inline games::GameInfo progressAt(const games::GameTable& table, Depth depth)
{
    const games::RecordLayout& layout = table.record;
    games::GameInfo record(layout);
    if (depth == Depth::Fresh) {
        return record;
    }
    const bool complete = depth == Depth::Completed;
    const std::size_t opened = complete ? layout.sceneCount : layout.sceneCount / 2;
    for (std::size_t scene = 0; scene < opened && scene < record.sceneInfo.size(); ++scene) {
        auto& info = record.sceneInfo[scene];
        info.isEnable = true;
        info.starsNum = complete ? layout.maxStars : 1 + scene % layout.maxStars;
        for (const games::HoType mode : layout.completionModes) {
            // Midway, the last opened scene is still to be played.
            const bool done = complete || scene + 1 < opened;
            info.hoType[games::indexOf(mode)] = done ? 1 : 0;
            info.score[games::indexOf(mode)] = done ? 1000 + 10 * static_cast<std::uint32_t>(scene) : 0;
        }
    }
    for (std::size_t scene = 0; scene < record.casualSceneInfo.size(); ++scene) {
        record.casualSceneInfo[scene].isEnable = complete || scene == 0;
    }
    record.currentSceneNum = complete ? layout.lastStoryStep - 1 : layout.lastStoryStep / 2;
    record.scoreStoryMode = complete ? 40000 : 9000;
    record.score = record.scoreStoryMode;
    record.matchThreeCount = complete ? 30 : 4;
    record.isFinishedCasualNormal = complete;
    record.difficultLevel = complete ? games::DifficultLevel::EXPERT : games::DifficultLevel::NORMAL;
    record.boughtItem = complete ? std::vector<std::uint32_t>{1, 2, 3} : std::vector<std::uint32_t>{1};
    return record;
}

/// Writes `record` as the store of `table`'s game in the data folder `data`, as the game would.
inline void writeProgress(const std::filesystem::path& data, const games::GameTable& table,
                          const games::GameInfo& record)
{
    const std::filesystem::path folder = data / runtime::NamedStores::FOLDER;
    std::filesystem::create_directories(folder);
    const auto file = runtime::storeFileName(table.saveName);
    std::ofstream(folder / *file) << nlohmann::json{{"saveData", games::encodeGameInfo(record)}}.dump();
}

}  // namespace journeys
