/*
 * Builds a game's record in memory, sets its story step and stores it as JSON under the file name
 * derived from the game's save name.
 */
#include "bench/SavedStory.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "games/core/GameInfo.h"
#include "games/core/GameTable.h"
#include "games/core/RecordSchema.h"
#include "runtime/storage/NamedStores.h"
#include "runtime/storage/StoreName.h"

namespace bench {

void writeStoryAt(const std::filesystem::path& data, const games::GameTable& table, std::uint32_t step, bool openLevels)
{
    games::GameInfo record(table.record);
    record.currentSceneNum = step;
    if (openLevels) {
        // The step itself is included: step 5 opens levels 0 to 5, or fewer when the record holds
        // fewer.
        for (std::size_t level = 0; level <= step && level < record.sceneInfo.size(); ++level) {
            record.sceneInfo[level].isEnable = true;
        }
    }
    const std::filesystem::path folder = data / runtime::NamedStores::FOLDER;
    std::filesystem::create_directories(folder);
    const auto file = runtime::storeFileName(table.saveName);
    if (!file) {
        throw std::runtime_error("the game's store has no file name");
    }
    // The temporary stream closes with this statement, so the file is written out before the
    // caller starts the app.
    std::ofstream(folder / *file) << nlohmann::json{{"saveData", games::encodeGameInfo(record)}}.dump();
}

}  // namespace bench
