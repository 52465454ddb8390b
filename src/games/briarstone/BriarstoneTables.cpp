/*
 * Describes the game as two tables of values, one for the core and one for the flow, each built
 * once and then shared by reference. In the flow table a menu button names an action and perhaps a
 * mode, the mode names a controller, and the controller list turns that name into an object. A
 * change to one of these lists therefore has to be matched in the next.
 */
#include "games/briarstone/BriarstoneTables.h"

#include "games/briarstone/ArcadeModeController.h"
#include "games/briarstone/MatchModeController.h"
#include "games/briarstone/MemoryModeController.h"
#include "games/briarstone/NumbersModeController.h"

namespace games::briarstone {
namespace {

// Besides the record's size, this sets how many boards the memory mode draws, since that mode
// passes SCENE_NUMBERS to drawBoardOrder(). It also equals the number of rows in the room table,
// so the three change together.
constexpr std::uint32_t ARCADE_SCENES = 14;
constexpr std::uint32_t STORY_STEPS = 54;
// The starting value of GAME_TIME; the memory mode writes its own 180 over it when it is entered.
constexpr std::int32_t LEVEL_SECONDS = 60;

GameTable makeGameTable()
{
    GameTable table;
    table.saveName = "Briarstone";
    table.gameId = "com.zelkora.duskmere";
    table.tunables = {.SCENE_NUMBERS = ARCADE_SCENES, .TOTAL_SCENES_STORE = STORY_STEPS, .GAME_TIME = LEVEL_SECONDS};
    // Picture, silhouette, word and the remembering mode make the map, and its scores.
    const std::vector<HoType> mapModes{HoType::IMAGES, HoType::SHAPES, HoType::WORDS, HoType::MEMORY};
    // Completion and the score sum take the same four modes, so a mode added to `mapModes` enters
    // both. `lastStoryStep` comes to 54 + 1 = 55.
    table.record = {.sceneCount = ARCADE_SCENES,
                    .modeCount = HO_TYPE_COUNT,
                    .sceneList = RecordLayout::SceneList::ARCADE,
                    .completionModes = mapModes,
                    .summedModes = mapModes,
                    .lastStoryStep = STORY_STEPS + 1};
    table.widgets.fonts = {"_AldineIt", "_AldineRm", "_AldineBt", "_BelweLtBt", "_Call421",
                           "_TimesBd",  "_Komix",    "_Gentium",  "_Brad",      "_AdobeHebrew"};
    // Both widget fonts repeat a name from the `fonts` list above; a face dropped there must be
    // replaced here too.
    table.widgets.labelFont = "_Gentium";
    table.widgets.textButtonFont = "_Gentium";
    table.widgets.layoutLabelShadow = labelShadow(2, 3, 0.8);
    table.widgets.countdown = {.font = "_TimesBd", .size = 22, .color = 0xFFFFFF, .shadow = labelShadow(5, 5, 1.5)};
    return table;
}

FlowTable makeFlowTable()
{
    FlowTable table;
    // The strings on the left are button names, so they have to match the layouts letter for
    // letter. Rows with PLAY carry the mode to start; the others leave it at its default.
    table.menuButtons = {
        {"0", MenuAction::PLAY, GameMode::ARCADE},
        {"1", MenuAction::SETTINGS},
        {"3", MenuAction::MORE_GAMES},
        {"4", MenuAction::QUIT},
        {"bonusMode", MenuAction::MODE_CHOICE},
        {"btn_promo", MenuAction::PROMOTION},
        {"MemoryMode", MenuAction::PLAY, GameMode::MEMORY_MODE},
        {"NumberMode", MenuAction::PLAY, GameMode::NUMBERS_MODE},
        {"NewGame", MenuAction::NEW_GAME},
        {"Continue", MenuAction::CONTINUE},
    };
    // Each mode started by a PLAY button needs a row here. The controller's NAME constant is used
    // both here and in `controllers`, so the two spellings cannot drift apart.
    table.modes = {
        {GameMode::ARCADE, ArcadeModeController::NAME, Question::WHEN_FIRST_SCENE_DONE, NewGameReset::ARCADE},
        {GameMode::NUMBERS_MODE, NumbersModeController::NAME, Question::ALWAYS, NewGameReset::NONE},
        {GameMode::MEMORY_MODE, MemoryModeController::NAME, Question::NEVER, NewGameReset::NONE},
    };
    table.controllers = {
        controllerEntry<ArcadeModeController>(ArcadeModeController::NAME),
        controllerEntry<MemoryModeController>(MemoryModeController::NAME),
        controllerEntry<NumbersModeController>(NumbersModeController::NAME),
        // No menu of the town starts it.
        controllerEntry<MatchModeController>(MatchModeController::NAME),
    };
    table.moreGamesButton = "MoreGames";
    table.promotedGame = "com.sorvani.ashgrove";
    table.pauseShowsPauseScreen = true;
    table.hostResumeEndsPause = true;
    table.sceneEndRequestsAdvert = true;
    table.advertOnTimeEnd = true;
    table.introAfterSplash = true;
    return table;
}

}  // namespace

const GameTable& gameTable()
{
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    static const GameTable table = makeGameTable();
    return table;
}

const FlowTable& flowTable()
{
    static const FlowTable table = makeFlowTable();
    return table;
}

}  // namespace games::briarstone
