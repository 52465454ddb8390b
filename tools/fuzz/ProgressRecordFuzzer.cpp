/// Feeds a game's store file, as the disk may hold it after a crash or an edit, through the reading that a game's
/// progress takes at start-up: the store's JSON with its limits, then the record under "saveData" mended to a
/// layout. What comes out must be a record the game can use, and storing and reading it again must change nothing.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "games/ashgrove/AshgroveTables.h"
#include "games/briarstone/BriarstoneTables.h"
#include "games/core/GameInfo.h"
#include "games/core/RecordSchema.h"
#include "games/fernhollow/FernhollowTables.h"
#include "runtime/storage/Json.h"

namespace {

using games::RecordLayout;

/// The record layouts of the shipped games, from their own tables.
const std::vector<const RecordLayout*>& layouts()
{
    static const std::vector<const RecordLayout*> all{&games::ashgrove::gameTable().record,
                                                      &games::fernhollow::gameTable().record,
                                                      &games::briarstone::gameTable().record};
    return all;
}

void readWith(const nlohmann::json& stored, const RecordLayout& layout)
{
    std::vector<std::string> mends;
    const games::GameInfo record = games::decodeGameInfo(stored, layout, mends);
    if (record.sceneInfo.size() != layout.sceneCount || record.casualSceneInfo.size() != layout.casualSceneCount) {
        std::abort();
    }
    for (std::size_t scene = 0; scene < record.sceneInfo.size(); ++scene) {
        (void)record.checkSceneIsOneComplete(scene);
        if (record.sceneInfo[scene].hoType.size() != layout.modeCount) {
            std::abort();
        }
    }
    (void)record.isCompleted();
    (void)record.getTotalScore();

    std::vector<std::string> again;
    const games::GameInfo reread = games::decodeGameInfo(games::encodeGameInfo(record), layout, again);
    if (!again.empty() || !(reread == record)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto parsed = runtime::parseJson(std::span<const std::uint8_t>(data, size));
    if (!parsed || !parsed->is_object()) {
        return 0;
    }
    const auto found = parsed->find("saveData");
    const nlohmann::json& stored = found == parsed->end() ? *parsed : *found;
    for (const RecordLayout* layout : layouts()) {
        readWith(stored, *layout);
    }
    return 0;
}
