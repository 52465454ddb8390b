#include "games/core/RecordSchema.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include <fmt/format.h>

namespace games {
namespace {

constexpr std::int64_t INT_LOWEST = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t INT_HIGHEST = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t UINT_HIGHEST = std::numeric_limits<std::uint32_t>::max();
constexpr std::int64_t FLAG_HIGHEST = 1;

using Json = nlohmann::json;

/// Reads the fields of one stored object, noting every mend under the object's path.
class FieldReader {
public:
    FieldReader(const Json& object, std::string path, std::vector<std::string>& mends)
        : object_(object), path_(std::move(path)), mends_(mends)
    {
    }

    const Json* find(std::string_view name) const
    {
        if (!object_.is_object()) {
            return nullptr;
        }
        const auto found = object_.find(name);
        return found == object_.end() ? nullptr : &*found;
    }

    std::string pathOf(std::string_view name) const
    {
        return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
    }

    void mend(const std::string& where, std::string_view what) { mends_.push_back(fmt::format("{}: {}", where, what)); }

    void flag(std::string_view name, bool& out)
    {
        if (const Json* value = find(name)) {
            readFlag(*value, pathOf(name), out);
        }
    }

    template <class Integer> void number(std::string_view name, Integer& out, std::int64_t lowest, std::int64_t highest)
    {
        if (const Json* value = find(name)) {
            std::int64_t read = 0;
            if (readNumber(*value, pathOf(name), lowest, highest, read)) {
                out = static_cast<Integer>(read);
            }
        }
    }

    void text(std::string_view name, std::string& out)
    {
        if (const Json* value = find(name)) {
            if (value->is_string()) {
                out = value->get<std::string>();
            } else {
                mend(pathOf(name), "not a text, left as it was");
            }
        }
    }

    /// A list of numbers; with `length`, padded with zeros or cut to it.
    void numbers(std::string_view name, std::vector<std::uint32_t>& out, std::int64_t highest,
                 std::optional<std::size_t> length)
    {
        const Json* value = find(name);
        if (!value) {
            return;
        }
        const std::string where = pathOf(name);
        if (!value->is_array()) {
            mend(where, "not a list, left as it was");
            return;
        }
        std::vector<std::uint32_t> read;
        for (std::size_t index = 0; index < value->size(); ++index) {
            std::int64_t entry = 0;
            readNumber((*value)[index], fmt::format("{}[{}]", where, index), 0, highest, entry);
            read.push_back(static_cast<std::uint32_t>(entry));
        }
        if (length) {
            fitLength(read, *length, std::uint32_t{0}, where);
        }
        out = std::move(read);
    }

    template <class T>
    void fitLength(std::vector<T>& list, std::size_t length, const T& filler, const std::string& where)
    {
        if (list.size() == length) {
            return;
        }
        mend(where, fmt::format("{} entries where there are {}, {}", list.size(), length,
                                list.size() < length ? "padded" : "cut"));
        list.resize(length, filler);
    }

private:
    void readFlag(const Json& value, const std::string& where, bool& out)
    {
        if (value.is_boolean()) {
            out = value.get<bool>();
            return;
        }
        std::int64_t number = 0;
        if (value.is_number() && readNumber(value, where, 0, FLAG_HIGHEST, number)) {
            out = number != 0;
            return;
        }
        mend(where, "not a flag, left as it was");
    }

    /// Clamps a stored number into [lowest, highest], cutting its fraction; false when it is no number at all.
    bool readNumber(const Json& value, const std::string& where, std::int64_t lowest, std::int64_t highest,
                    std::int64_t& out)
    {
        if (!value.is_number()) {
            mend(where, "not a number, its initial value kept");
            return false;
        }
        double whole = 0;
        if (value.is_number_unsigned()) {
            whole = static_cast<double>(std::min<std::uint64_t>(value.get<std::uint64_t>(), UINT_HIGHEST + 1));
        } else if (value.is_number_integer()) {
            whole = static_cast<double>(std::max<std::int64_t>(value.get<std::int64_t>(), INT_LOWEST - 1));
        } else {
            const double stored = value.get<double>();
            whole = std::trunc(stored);
            if (std::isnan(whole)) {
                mend(where, "not a number, its initial value kept");
                return false;
            }
            if (whole != stored) {
                mend(where, fmt::format("{} cut to a whole number", value.dump()));
            }
        }
        const double clamped = std::clamp(whole, static_cast<double>(lowest), static_cast<double>(highest));
        if (clamped != whole) {
            mend(where, fmt::format("{} clamped to {}", value.dump(), static_cast<std::int64_t>(clamped)));
        }
        out = static_cast<std::int64_t>(clamped);
        return true;
    }

    const Json& object_;
    std::string path_;
    std::vector<std::string>& mends_;
};

Json encodeScene(const SceneInfo& scene)
{
    return Json{{"isEnable", scene.isEnable},
                {"isMsg", scene.isMsg},
                {"hoType", scene.hoType},
                {"score", scene.score},
                {"starsNum", scene.starsNum}};
}

SceneInfo decodeScene(const Json& stored, const RecordLayout& layout, const std::string& path,
                      std::vector<std::string>& mends)
{
    SceneInfo scene = SceneInfo::fresh(layout.modeCount);
    FieldReader fields(stored, path, mends);
    if (!stored.is_object()) {
        fields.mend(path, "not a scene record, made fresh");
        return scene;
    }
    fields.flag("isEnable", scene.isEnable);
    fields.flag("isMsg", scene.isMsg);
    fields.numbers("hoType", scene.hoType, FLAG_HIGHEST, layout.modeCount);
    fields.numbers("score", scene.score, UINT_HIGHEST, layout.modeCount);
    fields.number("starsNum", scene.starsNum, 0, layout.maxStars);
    return scene;
}

void decodeScenes(FieldReader& fields, std::string_view name, std::vector<SceneInfo>& out, std::uint32_t count,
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
    std::vector<SceneInfo> scenes;
    for (std::size_t index = 0; index < stored->size(); ++index) {
        scenes.push_back(decodeScene((*stored)[index], layout, fmt::format("{}[{}]", where, index), mends));
    }
    fields.fitLength(scenes, count, SceneInfo::fresh(layout.modeCount), where);
    out = std::move(scenes);
}

void decodeLook(FieldReader& fields, std::vector<LookEntry>& out, std::vector<std::string>& mends)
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
        FieldReader entryFields((*stored)[index], entryPath, mends);
        if ((*stored)[index].is_object()) {
            entryFields.number("categoryId", entry.categoryId, 0, UINT_HIGHEST);
            entryFields.number("itemId", entry.itemId, 0, UINT_HIGHEST);
        } else {
            entryFields.mend(entryPath, "not a worn item, the category's first put on");
        }
        look.push_back(entry);
    }
    out = std::move(look);
}

}  // namespace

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
    GameInfo record(layout);
    FieldReader fields(stored, "", mends);
    if (!stored.is_object()) {
        fields.mend("saveData", "not a progress record, a new one started");
        return record;
    }
    decodeScenes(fields, "sceneInfo", record.sceneInfo, layout.sceneCount, layout, mends);
    decodeScenes(fields, "casualSceneInfo", record.casualSceneInfo, layout.casualSceneCount, layout, mends);
    fields.number("matchThreeCount", record.matchThreeCount, 0, UINT_HIGHEST);
    std::uint32_t difficulty = 0;
    fields.number("difficultLevel", difficulty, 0, static_cast<std::int64_t>(HARDEST_LEVEL));
    record.difficultLevel = static_cast<DifficultLevel>(difficulty);
    fields.flag("isFinishedCasualNormal", record.isFinishedCasualNormal);
    fields.number("currentSceneNum", record.currentSceneNum, 0, layout.lastStoryStep);
    fields.number("scoreStoryMode", record.scoreStoryMode, 0, UINT_HIGHEST);
    fields.text("currentMode", record.currentMode);
    fields.number("currentNum", record.currentNum, INT_LOWEST, INT_HIGHEST);
    fields.number("score", record.score, 0, UINT_HIGHEST);
    std::uint32_t mode = 0;
    fields.number("gameMode", mode, 0, static_cast<std::int64_t>(LAST_GAME_MODE));
    record.gameMode = static_cast<GameMode>(mode);
    fields.flag("showEmailScreen", record.showEmailScreen);
    fields.numbers("boughtItem", record.boughtItem, UINT_HIGHEST, std::nullopt);
    decodeLook(fields, record.currentLookVec, mends);
    return record;
}

}  // namespace games
