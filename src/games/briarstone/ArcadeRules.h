#pragma once
/// The rules of Briarstone's arcade as plain functions of the progress record: what each difficulty gives a room,
/// which map button leads to which room, when the two score gates stand open, which messages the map shows, and
/// what a finished room writes into the record. The arcade controller applies them; tests use them without a stage.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "games/core/DifficultLevel.h"
#include "games/core/GameInfo.h"
#include "games/core/HoType.h"

namespace games::briarstone {

/// What a difficulty gives a room of the arcade.
struct DifficultyRules {
    std::int32_t gameTime;
    double hintDelay;
    /// Whether the room has a countdown (and so the ticker runs).
    bool timed;
    /// Points for each second left on the countdown at the end.
    std::int32_t bonusPerSecond;
};

DifficultyRules rulesOf(DifficultLevel level);

/// The difficulty that a button of the difficulty chooser sets.
std::optional<DifficultLevel> difficultyOfButton(std::string_view button);

/// The rooms of the map's fourteen slots: slot k is behind button "ho" + (k + 1).
inline constexpr std::array<std::string_view, 14> SLOT_ROOMS{"4",  "14", "5", "13", "11", "3", "10",
                                                             "12", "8",  "9", "7",  "6",  "2", "1"};

/// The slot behind a map button ("ho1" is slot 0), or none for any other name.
std::optional<std::size_t> slotOfButton(std::string_view button);

/// A score gate: the scene it opens, and the scene before it, whose end brings the message about the points.
struct Gate {
    std::size_t scene;
    std::size_t before;
    std::uint32_t normalPoints;
    std::uint32_t expertPoints;
};

inline constexpr std::array<Gate, 2> GATES{Gate{4, 3, 1400, 2800}, Gate{8, 7, 2800, 8400}};

/// Whether `gate` stands open at `level` with `total` points; gates stand open at casual.
bool gateOpen(const Gate& gate, DifficultLevel level, std::uint32_t total);

/// The map's messages.
enum class MapMessage : int {
    NEXT_OPEN = 1,
    REACH_1400 = 2,
    REACH_2800 = 3,
    REACH_8400 = 4,
    DONE_CASUAL = 5,
    DONE_NORMAL = 6,
    DONE_EXPERT = 7,
};

/// What the map shows as it opens: at most one gate message, at most one completion message, and whether the
/// record counts as completed.
struct MapMessages {
    std::optional<MapMessage> gate;
    std::optional<MapMessage> completion;
    bool completed = false;
};

/// Chooses the map's messages at `level`, marking in `record` those that are shown once only.
MapMessages chooseMapMessages(GameInfo& record, DifficultLevel level);

/// What a finished room brings: the variant is done, its score replaces the one before, the next scene opens and,
/// above casual, the gates are weighed again with the new total. Answers whether the record counts as completed
/// at casual or normal, which opens expert.
bool recordFinish(GameInfo& record, std::size_t slot, HoType mode, std::uint32_t points, DifficultLevel level);

}  // namespace games::briarstone
