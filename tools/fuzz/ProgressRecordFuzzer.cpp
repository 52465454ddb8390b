/// Feeds a game's store file, as the disk may hold it after a crash or an edit, through the reading that a game's
/// progress takes at start-up: the store's JSON with its limits, then the record under "saveData" mended to a
/// layout. What comes out must be a record the game can use, and storing and reading it again must change nothing.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "games/core/GameInfo.h"
#include "games/core/RecordSchema.h"
#include "runtime/storage/Json.h"

namespace {

using games::HoType;
using games::RecordLayout;

/// The two shapes the games' records take: a story map with a casual map beside it and four find modes, and an
/// arcade map with all seven modes.
const std::vector<RecordLayout>& layouts()
{
    static const std::vector<RecordLayout> all{
        {.sceneCount = 12,
         .casualSceneCount = 6,
         .modeCount = 4,
         .sceneList = RecordLayout::SceneList::STORY,
         .completionModes = {HoType::IMAGES, HoType::SHAPES, HoType::WORDS, HoType::ANAGRAM},
         .summedModes = {HoType::IMAGES, HoType::SHAPES, HoType::WORDS, HoType::ANAGRAM},
         .lastStoryStep = 13},
        {.sceneCount = 20,
         .modeCount = games::HO_TYPE_COUNT,
         .sceneList = RecordLayout::SceneList::ARCADE,
         .completionModes = {HoType::IMAGES, HoType::SHAPES, HoType::WORDS, HoType::MEMORY},
         .summedModes = {HoType::IMAGES, HoType::SHAPES, HoType::WORDS, HoType::ANAGRAM, HoType::FRENZY,
                         HoType::NEGATIVE, HoType::MEMORY},
         .lastStoryStep = 25},
    };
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
    for (const RecordLayout& layout : layouts()) {
        readWith(stored, layout);
    }
    return 0;
}
