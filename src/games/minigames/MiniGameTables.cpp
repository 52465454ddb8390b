/*
 * Builds the three games' tables, each from the defaults of `MiniGameTable` with only the
 * differing values overwritten. A maker runs at the first call of its accessor, which keeps the
 * result in a local static. The references handed out therefore stay valid until the program ends,
 * as `MiniGameSetup` needs, since it stores one.
 */
#include "games/minigames/MiniGameTables.h"

#include <string>
#include <utility>

namespace games {
namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;
/// Briarstone has a memory board of each of its rooms.
constexpr int BRIARSTONE_ROOMS = 14;
/// The story step of Ashgrove's first swap puzzle.
constexpr std::uint32_t FIRST_PUZZLE_STEP = 2;
/// The story step of Ashgrove's first match-three level.
constexpr std::uint32_t ASHGROVE_FIRST_MATCH_STEP = 4;

// Sets no memory scoring, so the defaults hold: 30 points a right try, put into the level score,
// and the seconds left as time bonus.
MiniGameTable makeAshgrove()
{
    MiniGameTable table;
    table.gemBurst = true;
    table.storySkip = SceneButton{.art = "pause_btn",
                                  .at = {55, 550},
                                  .label = "skip",
                                  .labelStyle = {.font = "_Call421", .size = 45, .color = WHITE},
                                  .labelAt = {45, -40}};
    // Shares picture and place with the story skip, but carries no label and reports a name.
    table.endlessButton = SceneButton{.art = "pause_btn", .name = "onPause", .at = {55, 550}};
    table.matchTutorialStep = ASHGROVE_FIRST_MATCH_STEP;
    // The bedroom's own overlay stays off its board; the hall's lies over all its cards but the last.
    table.memoryBoards = {
        {.name = "Memory_1", .room = 4, .cards = 35, .overlayAfter = 34, .tutorial = "MemoCardTutorial"},
        {.name = "Memory_2", .room = 5, .cards = 35},
        {.name = "Memory_3", .room = 10, .cards = 35},
    };
    table.swapPuzzles = {
        {.name = "SwapPuzzle1", .room = 8, .tutorial = "PuzzleTutorial", .tutorialStep = FIRST_PUZZLE_STEP},
        {.name = "SwapPuzzle2", .room = 9},
        {.name = "SwapPuzzle3", .room = 7},
        {.name = "SwapPuzzle4", .room = 6},
    };
    return table;
}

MiniGameTable makeFernhollow()
{
    MiniGameTable table;
    table.postsOnScene = true;
    table.backgroundCentred = false;
    // Replaces the whole look: a field not named here falls back to the default of `GoalLook`. The
    // icon scale must be emptied explicitly, or its default of 0.9 would apply. With a pitch of 81
    // the rows stand at 20, 101 and 182.
    table.goals = GoalLook{.iconX = 25,
                           .iconScale = std::nullopt,
                           .firstRowY = 20,
                           .rowPitch = 81,
                           .counterOffset = {100, 6},
                           .fromIconLeft = true,
                           .counter = {.font = "BelweLtBt", .size = 42, .color = 0xFEFECD},
                           .reachedColour = 0x00FF00};
    // Changes the font alone; size, colour and text offset keep their defaults.
    table.bar.font = "BelweLt";
    table.specials = false;
    table.enteringGemOnTop = true;
    table.halfMatchPoints = false;
    table.secondsLeftAsPoints = false;
    table.storySkip = SceneButton{.art = "match_skip_btn", .at = {20, 515}, .centred = false};
    table.endlessButton = SceneButton{.art = "match_menu_btn", .name = "onMenu", .at = {20, 515}, .centred = false};
    table.endlessButtonStopsClock = true;
    // The cards are put on their homes when the board is created, overriding the places in the
    // layout.
    table.cardsStartOnHomes = true;
    // Four right tries bring 300 points, added directly to the score.
    table.rightTryPoints = 75;
    table.rightTryInto = ScoreInto::Score;
    table.memoryTimeBonus = false;
    for (const auto& [name, room] :
         {std::pair{"MemoryOne", 3}, std::pair{"MemoryTwo", 9}, std::pair{"MemoryThree", 11}}) {
        table.memoryBoards.push_back({.name = name, .room = room, .cards = 35, .decoration = "mem_deco"});
    }
    return table;
}

MiniGameTable makeBriarstone()
{
    MiniGameTable table;
    table.goals.iconX = 50;
    // The icon's height over 800 is taken off this: an icon 80 high is drawn at 0.7 - 0.1 = 0.6.
    table.goals.iconScale = 0.7;
    // Keeps the goal rows above the time bar, which this table moves up to 337; the two values
    // belong together.
    table.goals.rowsEnd = 330;
    table.barAt = {43, 337};
    table.bar = BarLook{.font = "_AldineBt", .textFromRight = {135, 40}};
    // One shadow and one label style serve both board buttons, so a change here alters both.
    const runtime::DropShadowFilter shadow{.distance = 2, .angle = 45, .blurX = 3, .blurY = 3, .strength = 0.8};
    const Text::Style label{.font = "_Gentium", .size = 32, .color = WHITE, .filters = {shadow}};
    table.boardButtons = {
        SceneButton{.art = "ButtonBG",
                    .name = "onMenu",
                    .at = {60, 516},
                    .centred = false,
                    .label = "Menu",
                    .labelStyle = label,
                    .labelAt = {65, 10}},
        SceneButton{.art = "ButtonBG",
                    .name = "onPlayAgainTime",
                    .at = {60, 425},
                    .centred = false,
                    .label = "Play again",
                    .labelStyle = label,
                    .labelAt = {30, 10}},
    };
    table.matchBoardAt = {367, 57};
    table.secondsLeftAsPoints = false;
    table.numberGridAt = {0, 0};
    // The number board vanishes entirely once no move is left, instead of fading to the default
    // 0.3.
    table.gameOverAlpha = 0;
    // Five rows of slightly smaller cards, so that the last row stands whole above the panel and its countdown.
    table.homes = MemoryHomes{.columns = 6, .origin = {80, 6}, .cell = runtime::Size{145, 90}, .cardScale = 0.88};
    // Four right tries bring 144 points.
    table.rightTryPoints = 36;
    table.rightTryInto = ScoreInto::Score;
    // Room numbers start at 1 and include the last, giving "Memory_1" to "Memory_14". The 30 cards
    // fill the six columns of the homes in exactly five rows, so the card count and the column
    // count must change together.
    for (int room = 1; room <= BRIARSTONE_ROOMS; ++room) {
        table.memoryBoards.push_back(
            {.name = "Memory_" + std::to_string(room), .room = room, .cards = 30, .overlayAfter = 0});
    }
    return table;
}

}  // namespace

const MiniGameTable& ashgroveMiniGames()
{
    // Built once, at the first call; the language makes this initialisation run once even when
    // several threads call together.
    static const MiniGameTable table = makeAshgrove();
    return table;
}

const MiniGameTable& fernhollowMiniGames()
{
    static const MiniGameTable table = makeFernhollow();
    return table;
}

const MiniGameTable& briarstoneMiniGames()
{
    static const MiniGameTable table = makeBriarstone();
    return table;
}

}  // namespace games
