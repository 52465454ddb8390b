/*
 * Builds the story's rows once and hands out a view of them. Small builders fill in what each kind
 * of step needs and leave the rest at the defaults of StoryStep. StoryController picks a row by
 * its scene number, so a row's position is its step number.
 */
#include "games/fernhollow/StoryTable.h"

#include <string>

namespace games::fernhollow {
namespace {

StoryStep room(std::string_view key, HoType mode, std::optional<int> dialogAfter = std::nullopt)
{
    return StoryStep{.kind = StepKind::ROOM, .scene = key, .mode = mode, .dialogAfter = dialogAfter};
}

// The mark makes the controller set the ghost extra before it builds the room.
StoryStep haunted(std::string_view key, HoType mode)
{
    StoryStep step = room(key, mode);
    step.ghost = true;
    return step;
}

// The item count goes into the shared constants when the step starts; rooms without one leave that
// value alone.
StoryStep memoryRoom(std::string_view key, std::uint32_t items)
{
    StoryStep step = room(key, HoType::MEMORY);
    step.items = items;
    return step;
}

// The mode stays at its default, since the controller sets the find mode for card boards itself.
StoryStep cards(std::string_view board, std::optional<int> dialogAfter = std::nullopt)
{
    return StoryStep{.kind = StepKind::CARD_MEMORY, .scene = board, .dialogAfter = dialogAfter};
}

/// A match-three board: red, green, yellow and blue, then purple where it asks for any.
StoryStep match(std::vector<int> counts, int seconds, std::optional<int> dialogAfter = std::nullopt)
{
    // The order here gives each count its colour, and counts may hold at most five entries.
    static const char* const COLOURS[] = {"red", "green", "yellow", "blue", "purple"};
    StoryStep step{.kind = StepKind::MATCH_THREE, .dialogAfter = dialogAfter, .seconds = seconds};
    // Counts of 25, 25, 25, 35 ask for 35 blue and add no purple goal.
    for (std::size_t colour = 0; colour < counts.size(); ++colour) {
        step.goals.push_back(GoalRow{.target = counts[colour], .count = 0, .type = COLOURS[colour]});
    }
    return step;
}

std::vector<StoryStep> makeSteps()
{
    // The record saves positions in this list, so a row put in or moved shifts stories under way,
    // and the number of rows must equal StoryController::PAST_THE_END. A row's last number is the
    // dialog that follows it: the match at position 1 is followed by dialog 1, then by position 2.
    return {
        room("4", HoType::IMAGES),
        match({25, 25, 25, 35}, 140, 1),
        room("14", HoType::NEGATIVE),
        room("8", HoType::WORDS),
        memoryRoom("8", 3),
        haunted("6_hide", HoType::IMAGES),
        match({30, 30, 30, 30, 40}, 150, 2),
        room("4_2", HoType::SHAPES),
        room("5", HoType::NEGATIVE),
        memoryRoom("5", 6),
        room("3", HoType::WORDS, 3),
        cards("MemoryOne"),
        room("12", HoType::SHAPES),
        haunted("1", HoType::NEGATIVE),
        room("3_2", HoType::ANAGRAM),
        match({40, 40, 40, 40, 50}, 160),
        room("9_hide", HoType::WORDS),
        cards("MemoryTwo", 5),
        room("13", HoType::SHAPES),
        memoryRoom("13", 6),
        haunted("12_2", HoType::WORDS),
        room("2_hide", HoType::NEGATIVE),
        room("7", HoType::WORDS),
        match({50, 50, 50, 50, 50}, 180, 6),
        room("11", HoType::SHAPES, 7),
        cards("MemoryThree", 8),
        haunted("10", HoType::ANAGRAM),
        memoryRoom("10", 9),
        StoryStep{.kind = StepKind::CLOSING_DIALOG},
    };
}

}  // namespace

std::span<const StoryStep> storySteps()
{
    // Static, so the returned span stays valid after the call.
    static const std::vector<StoryStep> steps = makeSteps();
    return steps;
}

}  // namespace games::fernhollow
