/*
 * Turns a scene document into a SceneFile, or into the reason it was refused. `read` walks the
 * JSON through small checking helpers, each given the path of the value it looks at, such as
 * scenes.timeArr[2]. The first mismatch throws Refused with that path in its message, and
 * `readSceneFile` catches it and returns the text, so no half-filled file gets out. The lookups by
 * level or type work on the finished lists.
 */
#include "games/minigames/rules/SceneFile.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "games/minigames/rules/GemBoard.h"

namespace games {
namespace {

constexpr std::size_t TIME_ROW_SIZE = 3;
constexpr std::size_t GOAL_ROW_SIZE = 3;
constexpr std::size_t BONUS_ROW_SIZE = 2;

/// A refusal on its way out of the nested readers.
struct Refused {
    std::string message;
};

// Answers a reference into the document, as `list` and `row` do, so calls can be nested without
// copying. The object test gives a value of the wrong kind the same refusal as a missing key.
const nlohmann::json& member(const nlohmann::json& object, const char* key, const std::string& where)
{
    if (!object.is_object() || !object.contains(key)) {
        throw Refused{fmt::format("{} has no \"{}\"", where, key)};
    }
    return object.at(key);
}

const nlohmann::json& list(const nlohmann::json& value, const std::string& where)
{
    if (!value.is_array()) {
        throw Refused{fmt::format("{} is not a list", where)};
    }
    return value;
}

// A number written with a fraction is refused even when it is whole: 3 passes, 3.0 does not.
int whole(const nlohmann::json& value, const std::string& where)
{
    if (!value.is_number_integer()) {
        throw Refused{fmt::format("{} is not a whole number", where)};
    }
    return value.get<int>();
}

std::string text(const nlohmann::json& value, const std::string& where)
{
    if (!value.is_string()) {
        throw Refused{fmt::format("{} is not a text", where)};
    }
    return value.get<std::string>();
}

/// Entries without a picture (a list that has nothing to show) are left out.
std::vector<PictureEntry> pictures(const nlohmann::json& value, const std::string& where)
{
    std::vector<PictureEntry> entries;
    // The list check runs before the first pass, so a value that is not a list is refused here,
    // while an empty one gives no entries.
    for (std::size_t i = 0; i < list(value, where).size(); ++i) {
        const std::string at = fmt::format("{}[{}]", where, i);
        const nlohmann::json& entry = value[i];
        if (!entry.is_object()) {
            throw Refused{fmt::format("{} is not an object", at)};
        }
        // This test also protects the lookup below, since reading a missing key of a constant
        // object with [] is undefined. An entry skipped here needs no type, but still counts in
        // the index that messages show.
        if (!entry.contains("url")) {
            continue;
        }
        entries.push_back({text(entry["url"], at + ".url"), text(member(entry, "type", at), at + ".type")});
    }
    return entries;
}

// Fixing the exact size lets callers index the row without further checks.
const nlohmann::json& row(const nlohmann::json& value, std::size_t size, const std::string& where)
{
    if (!value.is_array() || value.size() != size) {
        throw Refused{fmt::format("{} is not a row of {}", where, size)};
    }
    return value;
}

SceneFile read(const nlohmann::json& document)
{
    const nlohmann::json& scenes = member(document, "scenes", "the file");
    const nlohmann::json& common = member(scenes, "common", "scenes");
    SceneFile file;
    file.pieces = pictures(member(common, "gems", "scenes.common"), "scenes.common.gems");
    if (file.pieces.empty()) {
        throw Refused{"scenes.common.gems lists no picture"};
    }
    if (file.pieces.size() < static_cast<std::size_t>(GemBoard::MIN_TYPES)) {
        throw Refused{fmt::format("scenes.common.gems lists one picture, and a board needs at least {} kinds",
                                  GemBoard::MIN_TYPES)};
    }
    // Optional, unlike gems and deco: without the key `specials` stays empty. The lookup of gems
    // has already made sure that `common` is an object.
    if (common.contains("specialGraph")) {
        file.specials = pictures(common["specialGraph"], "scenes.common.specialGraph");
    }
    // The types are dropped, yet an entry with a url but no type is still refused, because
    // `pictures` demands both.
    for (const PictureEntry& deco :
         pictures(member(member(scenes, "scene1", "scenes"), "deco", "scenes.scene1"), "scenes.scene1.deco")) {
        file.deco.push_back(deco.url);
    }
    const nlohmann::json& times = list(member(scenes, "timeArr", "scenes"), "scenes.timeArr");
    for (std::size_t i = 0; i < times.size(); ++i) {
        const std::string at = fmt::format("scenes.timeArr[{}]", i);
        const nlohmann::json& values = row(times[i], TIME_ROW_SIZE, at);
        file.times.push_back({whole(values[0], at), whole(values[1], at), whole(values[2], at)});
    }
    // Goal rows define how many levels there are. The time and bonus lists are not compared with
    // them in length; a level beyond either gets nullopt from `time` or `bonus`.
    const nlohmann::json& levels = list(member(scenes, "toComplete", "scenes"), "scenes.toComplete");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string at = fmt::format("scenes.toComplete[{}]", i);
        std::vector<GoalRow> goals;
        for (std::size_t j = 0; j < list(levels[i], at).size(); ++j) {
            const std::string goalAt = fmt::format("{}[{}]", at, j);
            const nlohmann::json& values = row(levels[i][j], GOAL_ROW_SIZE, goalAt);
            // The row [20, 0, "red"] asks for 20 pieces of type red, counted from 0.
            goals.push_back({whole(values[0], goalAt), whole(values[1], goalAt), text(values[2], goalAt)});
        }
        file.goals.push_back(std::move(goals));
    }
    if (scenes.contains("questBonusTimeArr")) {
        const nlohmann::json& bonuses = list(scenes["questBonusTimeArr"], "scenes.questBonusTimeArr");
        for (std::size_t i = 0; i < bonuses.size(); ++i) {
            const std::string at = fmt::format("scenes.questBonusTimeArr[{}]", i);
            const nlohmann::json& values = row(bonuses[i], BONUS_ROW_SIZE, at);
            file.bonuses.push_back({whole(values[0], at), whole(values[1], at)});
        }
    }
    return file;
}

}  // namespace

std::optional<TimeRow> SceneFile::time(int level) const
{
    if (level < 0 || level >= static_cast<int>(times.size())) {
        return std::nullopt;
    }
    return times[level];
}

std::optional<BonusRow> SceneFile::bonus(int level) const
{
    if (level < 0 || level >= static_cast<int>(bonuses.size())) {
        return std::nullopt;
    }
    return bonuses[level];
}

// Answers a pointer into the file's own lists, valid only while they stay unchanged, or null for
// an unknown type. Pieces are searched before specials.
const PictureEntry* SceneFile::picture(const std::string& type) const
{
    // A later entry of one type stands for it, as it replaced the earlier one in the cache.
    for (const auto* list : {&pieces, &specials}) {
        const auto found = std::find_if(list->rbegin(), list->rend(), [&](const auto& e) { return e.type == type; });
        if (found != list->rend()) {
            return &*found;
        }
    }
    return nullptr;
}

// Searches from the front, unlike `picture`: with piece types a, b, a, the index of a is 0, while
// its picture is the third entry.
int SceneFile::pieceIndex(const std::string& type) const
{
    const auto found = std::find_if(pieces.begin(), pieces.end(), [&](const auto& e) { return e.type == type; });
    return found == pieces.end() ? -1 : static_cast<int>(found - pieces.begin());
}

SceneFileRead readSceneFile(const nlohmann::json& document)
{
    try {
        return read(document);
    } catch (const Refused& refused) {
        return refused.message;
    }
}

}  // namespace games
