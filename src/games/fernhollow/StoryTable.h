#pragma once
/// Fernhollow's story as a table: what each of its twenty-nine steps plays (a room in a find mode, a match-three
/// board, a card memory board, or the closing dialog), and which dialog of the cut scene follows it.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "games/core/HoType.h"
#include "games/minigames/rules/Goals.h"

namespace games::fernhollow {

enum class StepKind { ROOM, MATCH_THREE, CARD_MEMORY, CLOSING_DIALOG };

struct StoryStep {
    StepKind kind = StepKind::ROOM;
    /// The room's key, or the card memory board's name.
    std::string_view scene;
    HoType mode = HoType::IMAGES;
    /// Items to find where the step is a memory room; other rooms choose their own twelve.
    std::optional<std::uint32_t> items;
    /// The dialog that plays when the step's summary is left; none goes straight on.
    std::optional<int> dialogAfter;
    /// The step is marked as haunted for the scene it starts.
    bool ghost = false;
    /// A match-three board's goals and its seconds.
    std::vector<GoalRow> goals;
    int seconds = 0;
};

/// The steps in order; the last is the closing dialog.
std::span<const StoryStep> storySteps();

/// The dialog that opens a new story.
inline constexpr int OPENING_DIALOG = 0;

}  // namespace games::fernhollow
