#include "games/fernhollow/FernhollowTables.h"

#include "games/fernhollow/ArcadeController.h"
#include "games/fernhollow/MatchController.h"
#include "games/fernhollow/StoryController.h"

namespace games::fernhollow {
namespace {

constexpr std::uint32_t ARCADE_SCENES = 14;
/// The story is told step by step; past its last step, the record holds one more.
constexpr std::uint32_t STORY_STEPS = 28;
constexpr std::int32_t LEVEL_SECONDS = 60;
constexpr std::uint32_t COUNTDOWN_COLOUR = 0xF7B700;

constexpr std::string_view STORY = "StoryModeController";
constexpr std::string_view ARCADE = "ArcadeModeController";
constexpr std::string_view MATCH_THREE = "MatchModeController";

GameTable makeGameTable()
{
    GameTable table;
    table.saveName = "Fernhollow";
    table.gameId = "com.zelkora.mirelock";
    table.tunables = {.SCENE_NUMBERS = ARCADE_SCENES, .TOTAL_SCENES_STORE = STORY_STEPS, .GAME_TIME = LEVEL_SECONDS};
    table.record = {.sceneCount = ARCADE_SCENES,
                    .modeCount = HO_TYPE_COUNT,
                    .sceneList = RecordLayout::SceneList::ARCADE,
                    .completionModes = {HoType::IMAGES, HoType::SHAPES, HoType::WORDS, HoType::ANAGRAM},
                    .summedModes = {HoType::IMAGES, HoType::SHAPES, HoType::WORDS, HoType::ANAGRAM, HoType::FRENZY,
                                    HoType::NEGATIVE, HoType::MEMORY},
                    .lastStoryStep = STORY_STEPS + 1};
    table.widgets.fonts = {"_BelweLtBt", "_BelweLt", "_BelweC", "_Brad", "_AdobeHebrew", "_AdobeHebrewBold"};
    table.widgets.buttonsAnswerOnce = true;
    table.widgets.labelFont = "BelweLt";
    table.widgets.textButtonFont = "BelweLtBt";
    table.widgets.layoutButtonsCentred = false;
    table.widgets.screenHearsLayoutButtons = true;
    table.widgets.countdown = {.font = "_Brad", .size = 26, .color = COUNTDOWN_COLOUR};
    return table;
}

FlowTable makeFlowTable()
{
    FlowTable table;
    table.menuButtons = {
        {"0", MenuAction::MODE_CHOICE},
        {"1", MenuAction::SETTINGS},
        {"2", MenuAction::CREDITS},
        {"3", MenuAction::MORE_GAMES},
        {"4", MenuAction::QUIT},
        {"btn_common_menu", MenuAction::BACK_TO_MENU},
        {"StoryMode", MenuAction::PLAY, GameMode::STORY},
        {"ArcadeMode", MenuAction::PLAY, GameMode::ARCADE},
        {"MatchThreeMode", MenuAction::PLAY, GameMode::MATCH_THREE},
        {"ReturnToMenu", MenuAction::CLOSE_MODE_CHOICE},
        {"NewGame", MenuAction::NEW_GAME},
        {"Continue", MenuAction::CONTINUE},
    };
    table.modes = {
        {GameMode::STORY, STORY, Question::WHEN_STORY_STARTED, NewGameReset::STORY},
        // Any variant of the first scene done, the anagram too, is a run that may be continued.
        {GameMode::ARCADE, ARCADE, Question::WHEN_FIRST_SCENE_DONE, NewGameReset::ARCADE},
        {GameMode::MATCH_THREE, MATCH_THREE, Question::ALWAYS, NewGameReset::MATCH_THREE},
    };
    table.controllers = {
        controllerEntry<StoryController>(STORY),
        controllerEntry<ArcadeController>(ARCADE),
        controllerEntry<MatchController>(MATCH_THREE),
    };
    // The host's pause stills the clock and the music with no pause screen; its resume brings both back.
    table.pauseShowsPauseScreen = false;
    table.hostResumeEndsPause = true;
    // The mode controllers ask for the adverts themselves: the scenes tell their ends and time-ups on their own.
    table.advertOnTimeEnd = false;
    table.hasShop = true;
    table.mainMenuLog = "reportGameState -> GAMESTATE_MAIN_MENU";
    return table;
}

}  // namespace

const GameTable& gameTable()
{
    static const GameTable table = makeGameTable();
    return table;
}

const FlowTable& flowTable()
{
    static const FlowTable table = makeFlowTable();
    return table;
}

}  // namespace games::fernhollow
