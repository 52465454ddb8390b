#pragma once
/// Everything in which one game's mini-games differ from another's, as values: where their events go, where the
/// goals, bars, boards and buttons stand, how a win is scored, and how the memory cards are laid out. Each game has
/// one (`MiniGameTables`); the shared scenes read it and never ask which game they are in.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/core/Text.h"
#include "games/minigames/MemoryBoards.h"
#include "games/minigames/SwapPuzzles.h"
#include "games/minigames/rules/MemoryHomes.h"
#include "runtime/render/Geometry.h"

namespace games {

/// The goal icons and their counters beside a goal board.
struct GoalLook {
    double iconX = 30;
    /// Icons are scaled by this less their height over 800; without one they keep their size.
    std::optional<double> iconScale = 0.9;
    double firstRowY = 50;
    /// Rows stand this far apart; without it each row stands below the last by its icon's height and a gap.
    std::optional<double> rowPitch;
    double rowGap = 10;
    /// Stacked rows end above this, their icons shrunk alike when many or tall ones would pass it (the time bar
    /// stands beneath).
    double rowsEnd = 405;
    /// From the icon's top-right corner, or from its top-left corner when `fromIconLeft`.
    runtime::Point counterOffset{5, -15};
    bool fromIconLeft = false;
    Text::Style counter{.font = "_Call421", .size = 52, .color = 0xB12A2B, .align = runtime::TextAlign::Left};
    /// The counter's colour once its target is reached.
    std::uint32_t reachedColour = 0x006600;
};

/// A button that a mini-game builds itself: its picture, what it reports, its label.
struct SceneButton {
    std::string art;
    /// The name its click reports; a skip button's click is the scene's own.
    std::string name;
    runtime::Point at;
    /// Whether the picture is centred on the button's origin.
    bool centred = true;
    std::string label;
    Text::Style labelStyle;
    runtime::Point labelAt;
};

/// How the seconds of a time bar are written on it.
struct BarLook {
    std::string font = "BelweLtBt";
    double size = 26;
    std::uint32_t colour = 0xBCA361;
    /// Measured from the frame's right edge for x, from its top for y.
    runtime::Point textFromRight{50, 0};
};

/// Where the points of a mini-game go among the play state's scores.
enum class ScoreInto { Score, LevelScore };

struct MiniGameTable {
    /// Fernhollow's scenes post their end, their time-up and their buttons on themselves, where its controller
    /// listens; the others post them on the game's bus.
    bool postsOnScene = false;
    /// The background pictures are centred on the stage's height, or stand at the top.
    bool backgroundCentred = true;

    GoalLook goals;
    runtime::Point barAt{19, 422};
    BarLook bar;
    /// Briarstone's "Menu" and "Play again" beside every goal board.
    std::vector<SceneButton> boardButtons;

    runtime::Point matchBoardAt{365, 57};
    /// Runs of four and five leave arrow gems.
    bool specials = true;
    /// A removed gem bursts into sparks.
    bool gemBurst = false;
    /// A gem falling into a cell lies above what still fades there.
    bool enteringGemOnTop = false;
    /// A won match-three level adds half its counts to the score, or all of them.
    bool halfMatchPoints = true;
    /// A won level hands its seconds left on as the level score and the time bonus.
    bool secondsLeftAsPoints = true;
    std::optional<SceneButton> storySkip;
    std::optional<SceneButton> endlessButton;
    /// The endless button stops the level's clock (it leads to the menu).
    bool endlessButtonStopsClock = false;
    /// A story level shows the match-three tutorial while this story step has no stars.
    std::optional<std::uint32_t> matchTutorialStep;

    /// Where the number board's view stands; its fields start at (405, 30) within it.
    runtime::Point numberGridAt{28, 0};
    /// The board's opacity once no move is left.
    double gameOverAlpha = 0.3;

    /// The swap puzzle's time bar, where the whole of it shows.
    runtime::Point puzzleBarAt{382, 4};
    std::vector<SwapPuzzleSpec> swapPuzzles;

    MemoryHomes homes;
    /// Cards are dealt from their homes, or fly there from the places their layout gives.
    bool cardsStartOnHomes = false;
    int rightTryPoints = 30;
    ScoreInto rightTryInto = ScoreInto::LevelScore;
    /// The finish hands the seconds left on as the time bonus.
    bool memoryTimeBonus = true;
    /// The game's memory boards, each made from its room.
    std::vector<MemoryBoardSpec> memoryBoards;
};

}  // namespace games
