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

void writeStoryAt(const std::filesystem::path& data, const games::GameTable& table, std::uint32_t step)
{
    games::GameInfo record(table.record);
    record.currentSceneNum = step;
    const std::filesystem::path folder = data / runtime::NamedStores::FOLDER;
    std::filesystem::create_directories(folder);
    const auto file = runtime::storeFileName(table.saveName);
    if (!file) {
        throw std::runtime_error("the game's store has no file name");
    }
    std::ofstream(folder / *file) << nlohmann::json{{"saveData", games::encodeGameInfo(record)}}.dump();
}

}  // namespace bench
