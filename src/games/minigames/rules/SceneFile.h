#pragma once
/// A goal-board scene file: the pictures of the pieces (gem colours or tile values) and of the special overlays,
/// the background pictures of every level, and per level its time row, goal rows and bonus row. Read from JSON and
/// checked whole: a file that does not match is refused with a message that says where.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "games/minigames/rules/Goals.h"
#include "games/minigames/rules/TimeRow.h"

namespace games {

/// A picture of the file: its path in the module and the type under which pieces ask for it.
struct PictureEntry {
    std::string url;
    std::string type;

    bool operator==(const PictureEntry&) const = default;
};

/// Creating a tile of `value` adds `seconds` to the clock.
struct BonusRow {
    int value = 0;
    int seconds = 0;

    bool operator==(const BonusRow&) const = default;
};

struct SceneFile {
    /// In file order, which is the order of the random gem choice.
    std::vector<PictureEntry> pieces;
    std::vector<PictureEntry> specials;
    /// Background pictures, bottom first.
    std::vector<std::string> deco;
    std::vector<TimeRow> times;
    std::vector<std::vector<GoalRow>> goals;
    std::vector<BonusRow> bonuses;

    int levelCount() const { return static_cast<int>(goals.size()); }
    std::optional<TimeRow> time(int level) const;
    std::optional<BonusRow> bonus(int level) const;
    /// The picture for a goal or piece type: a piece's, else a special's.
    const PictureEntry* picture(const std::string& type) const;
    /// The index of a piece type in `pieces`, or -1.
    int pieceIndex(const std::string& type) const;
};

/// The file, or a message saying why it was refused.
using SceneFileRead = std::variant<SceneFile, std::string>;

SceneFileRead readSceneFile(const nlohmann::json& document);

}  // namespace games
