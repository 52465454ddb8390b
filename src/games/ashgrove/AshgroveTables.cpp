/*
 * Describes Ashgrove as data for the shared game and flow code: one table for saving, tunables,
 * records and fonts, the other for buttons, modes and controllers. Both are built on first request
 * and then shared as constants. In the flow table a menu row leads to a game mode, the mode to a
 * controller name, and that name to the entry for the controller's class, so the three lists must
 * agree.
 */
#include "games/ashgrove/AshgroveTables.h"

#include "games/ashgrove/ArcadeModeControllerTraining.h"
#include "games/ashgrove/MatchModeController.h"
#include "games/ashgrove/StoryModeController.h"

namespace games::ashgrove {
namespace {

/// Levels of the story map, which the scene records keep, and steps a record may hold.
constexpr std::uint32_t STORY_LEVELS = 50;
// Matches the ten slots in the casual controller's room list; change the two together.
constexpr std::uint32_t CASUAL_SCENES = 10;
/// Picture, silhouette, word and anagram: the find modes its scenes record.
constexpr std::size_t FIND_MODES = 4;
constexpr std::int32_t LEVEL_SECONDS = 150;

GameTable makeGameTable()
{
    GameTable table;
    table.saveName = "Ashgrove";
    table.gameId = "com.sorvani.ashgrove";
    table.tunables = {.SCENE_NUMBERS = STORY_LEVELS, .TOTAL_SCENES_STORE = STORY_LEVELS, .GAME_TIME = LEVEL_SECONDS};
    // The last story step is 50 + 1 = 51, one past the last level. The mode lists leave out
    // NEGATIVE, which the casual controller records as IMAGES.
    table.record = {.sceneCount = STORY_LEVELS,
                    .casualSceneCount = CASUAL_SCENES,
                    .modeCount = FIND_MODES,
                    .sceneList = RecordLayout::SceneList::STORY,
                    .completionModes = {HoType::IMAGES, HoType::SHAPES, HoType::WORDS, HoType::ANAGRAM},
                    .summedModes = {HoType::IMAGES, HoType::SHAPES, HoType::WORDS, HoType::ANAGRAM},
                    .lastStoryStep = STORY_LEVELS + 1};
    table.widgets.fonts = {"_AldineRm", "_AldineBt", "_Belwec",      "_BelweLtBt",
                           "_Call421",  "_TimesBd",  "_AdobeHebrew", "_AdobeHebrewBold"};
    table.widgets.labelFont = "BelweLt";
    table.widgets.textButtonFont = "_Call421";
    table.widgets.countdown = {.font = "_TimesBd", .size = 22, .color = 0xFFFFFF, .shadow = labelShadow(5, 5, 1.5)};
    return table;
}

FlowTable makeFlowTable()
{
    FlowTable table;
    // A PLAY row also names the mode to start; the other rows leave that field at its default.
    table.menuButtons = {
        {"0", MenuAction::MODE_CHOICE},
        {"1", MenuAction::SETTINGS},
        {"2", MenuAction::CREDITS},
        {"3", MenuAction::MORE_GAMES},
        {"4", MenuAction::QUIT},
        {"btn_promo", MenuAction::PROMOTION},
        {"btn_common_menu", MenuAction::BACK_TO_MENU},
        {"StoryMode", MenuAction::PLAY, GameMode::STORY},
        {"CasualMode", MenuAction::PLAY, GameMode::ARCADE},
        {"MatchThreeMode", MenuAction::PLAY, GameMode::MATCH_THREE},
        {"NewGame", MenuAction::NEW_GAME},
        {"Continue", MenuAction::CONTINUE},
    };
    table.modes = {
        {GameMode::STORY, StoryModeController::NAME, Question::WHEN_STORY_STARTED, NewGameReset::STORY},
        {GameMode::ARCADE, ArcadeModeControllerTraining::NAME, Question::NEVER, NewGameReset::NONE},
        {GameMode::MATCH_THREE, MatchModeController::NAME, Question::ALWAYS, NewGameReset::MATCH_THREE},
    };
    table.controllers = {
        controllerEntry<StoryModeController>(StoryModeController::NAME),
        controllerEntry<MatchModeController>(MatchModeController::NAME),
        controllerEntry<ArcadeModeControllerTraining>(ArcadeModeControllerTraining::NAME),
    };
    table.moreGamesButton = "more_btn";
    table.promotedGame = "com.zelkora.duskmere";
    table.pauseShowsPauseScreen = true;
    table.hostResumeEndsPause = false;
    table.closesPopupsOnButtons = true;
    table.sceneEndStopsTicker = true;
    table.hasShop = true;
    return table;
}

}  // namespace

// The static local is built once, on the first call, even when several threads ask together. The
// reference stays valid until static objects are destroyed at exit.
const GameTable& gameTable()
{
    static const GameTable table = makeGameTable();
    return table;
}

// Built separately from the game table, so asking for one does not build the other.
const FlowTable& flowTable()
{
    static const FlowTable table = makeFlowTable();
    return table;
}

}  // namespace games::ashgrove
