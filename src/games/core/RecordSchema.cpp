/*
 * Turns a progress record into JSON and back. Encoding writes the fields under fixed names, and
 * decoding looks up the same names, so a name changed on one side must change on the other.
 * Decoding starts from a first-start record and overwrites it field by field through
 * `StoredFields`, with the limits that the layout or the field's type sets. Bad data does not make
 * it fail: it returns a record and notes in `mends` what was put right.
 */
#include "games/core/RecordSchema.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "games/core/StoredFields.h"

namespace games {
namespace {

using Json = nlohmann::json;

Json encodeScene(const SceneInfo& scene)
{
    // Each inner pair begins with a string, which is what makes the JSON library read these braces
    // as an object rather than an array.
    return Json{{"isEnable", scene.isEnable},
                {"isMsg", scene.isMsg},
                {"hoType", scene.hoType},
                {"score", scene.score},
                {"starsNum", scene.starsNum}};
}

SceneInfo decodeScene(const Json& stored, const RecordLayout& layout, const std::string& path,
                      std::vector<std::string>& mends)
{
    // Begins as a fresh record, so an entry that is no object still yields a scene and the ones
    // after it keep their index.
    SceneInfo scene = SceneInfo::fresh(layout.modeCount);
    StoredFields fields(stored, path, mends);
    if (!stored.is_object()) {
        fields.mend(path, "not a scene record, made fresh");
        return scene;
    }
    fields.flag("isEnable", scene.isEnable);
    fields.flag("isMsg", scene.isMsg);
    // The per-mode lists are read against the layout's `modeCount`, because find modes index them
    // directly.
    fields.numbers("hoType", scene.hoType, StoredFields::FLAG_HIGHEST, layout.modeCount);
    fields.numbers("score", scene.score, StoredFields::UINT_HIGHEST, layout.modeCount);
    fields.number("starsNum", scene.starsNum, 0, layout.maxStars);
    return scene;
}

void decodeScenes(StoredFields& fields, std::string_view name, std::vector<SceneInfo>& out, std::uint32_t count,
                  const RecordLayout& layout, std::vector<std::string>& mends)
{
    const Json* stored = fields.find(name);
    if (!stored) {
        return;
    }
    const std::string where = fields.pathOf(name);
    if (!stored->is_array()) {
        fields.mend(where, "not a list, left as it was");
        return;
    }
    // Built aside and moved into `out` only when complete, so the early returns above leave the
    // caller's fresh list in place.
    std::vector<SceneInfo> scenes;
    for (std::size_t index = 0; index < stored->size(); ++index) {
        // The index goes into the path, so a mend in the fourth record is told under a path ending
        // in `[3]`.
        scenes.push_back(decodeScene((*stored)[index], layout, fmt::format("{}[{}]", where, index), mends));
    }
    // The layout's `count` is what the list is fitted to, since the stored list may come with
    // another length.
    fields.fitLength(scenes, count, SceneInfo::fresh(layout.modeCount), where);
    out = std::move(scenes);
}

void decodeLook(StoredFields& fields, std::vector<LookEntry>& out, std::vector<std::string>& mends)
{
    const Json* stored = fields.find("currentLookVec");
    if (!stored) {
        return;
    }
    const std::string where = fields.pathOf("currentLookVec");
    if (!stored->is_array()) {
        fields.mend(where, "not a list, left as it was");
        return;
    }
    std::vector<LookEntry> look;
    for (std::size_t index = 0; index < stored->size(); ++index) {
        const std::string entryPath = fmt::format("{}[{}]", where, index);
        // An entry stands at its category's index, so a bad one is replaced rather than dropped.
        LookEntry entry{static_cast<std::uint32_t>(index), 0};
        StoredFields entryFields((*stored)[index], entryPath, mends);
        if ((*stored)[index].is_object()) {
            entryFields.number("categoryId", entry.categoryId, 0, StoredFields::UINT_HIGHEST);
            entryFields.number("itemId", entry.itemId, 0, StoredFields::UINT_HIGHEST);
        } else {
            entryFields.mend(entryPath, "not a worn item, the category's first put on");
        }
        look.push_back(entry);
    }
    out = std::move(look);
}

}  // namespace

// The layout itself is not written, so `decodeGameInfo` must be handed the one that belongs to the
// game.
nlohmann::json encodeGameInfo(const GameInfo& record)
{
    Json scenes = Json::array();
    for (const SceneInfo& scene : record.sceneInfo) {
        scenes.push_back(encodeScene(scene));
    }
    Json casualScenes = Json::array();
    for (const SceneInfo& scene : record.casualSceneInfo) {
        casualScenes.push_back(encodeScene(scene));
    }
    Json look = Json::array();
    for (const LookEntry& entry : record.currentLookVec) {
        look.push_back(Json{{"categoryId", entry.categoryId}, {"itemId", entry.itemId}});
    }
    return Json{{"sceneInfo", std::move(scenes)},
                {"casualSceneInfo", std::move(casualScenes)},
                {"matchThreeCount", record.matchThreeCount},
                {"difficultLevel", static_cast<std::uint32_t>(record.difficultLevel)},
                {"isFinishedCasualNormal", record.isFinishedCasualNormal},
                {"currentSceneNum", record.currentSceneNum},
                {"scoreStoryMode", record.scoreStoryMode},
                {"currentMode", record.currentMode},
                {"currentNum", record.currentNum},
                {"score", record.score},
                {"gameMode", static_cast<std::uint32_t>(record.gameMode)},
                {"showEmailScreen", record.showEmailScreen},
                {"boughtItem", record.boughtItem},
                {"currentLookVec", std::move(look)}};
}

GameInfo decodeGameInfo(const nlohmann::json& stored, const RecordLayout& layout, std::vector<std::string>& mends)
{
    // The record keeps a pointer to `layout`, not a copy.
    GameInfo record(layout);
    StoredFields fields(stored, "", mends);
    if (!stored.is_object()) {
        // The whole document has an empty path, so this mend names it "saveData" instead.
        fields.mend("saveData", "not a progress record, a new one started");
        return record;
    }
    decodeScenes(fields, "sceneInfo", record.sceneInfo, layout.sceneCount, layout, mends);
    decodeScenes(fields, "casualSceneInfo", record.casualSceneInfo, layout.casualSceneCount, layout, mends);
    fields.number("matchThreeCount", record.matchThreeCount, 0, StoredFields::UINT_HIGHEST);
    // Read as a plain number with limits 0 to 2 before the cast, so that the enum gets a declared
    // value. It starts at 0, which is casual. A harder level added later needs `HARDEST_LEVEL`
    // moved with it.
    std::uint32_t difficulty = 0;
    fields.number("difficultLevel", difficulty, 0, static_cast<std::int64_t>(HARDEST_LEVEL));
    record.difficultLevel = static_cast<DifficultLevel>(difficulty);
    fields.flag("isFinishedCasualNormal", record.isFinishedCasualNormal);
    // Limited by the game's own last story step rather than by the type's range.
    fields.number("currentSceneNum", record.currentSceneNum, 0, layout.lastStoryStep);
    fields.number("scoreStoryMode", record.scoreStoryMode, 0, StoredFields::UINT_HIGHEST);
    fields.text("currentMode", record.currentMode);
    fields.number("currentNum", record.currentNum, StoredFields::INT_LOWEST, StoredFields::INT_HIGHEST);
    fields.number("score", record.score, 0, StoredFields::UINT_HIGHEST);
    // The same path as the difficulty, with limits 0 to 4 and the story as the starting value.
    std::uint32_t mode = 0;
    fields.number("gameMode", mode, 0, static_cast<std::int64_t>(LAST_GAME_MODE));
    record.gameMode = static_cast<GameMode>(mode);
    fields.flag("showEmailScreen", record.showEmailScreen);
    // No length is given here, because the number of items bought is not fixed by the layout as
    // the per-mode lists are.
    fields.numbers("boughtItem", record.boughtItem, StoredFields::UINT_HIGHEST, std::nullopt);
    decodeLook(fields, record.currentLookVec, mends);
    return record;
}

}  // namespace games
