/*
 * Steers an arcade run from screen to screen: difficulty choice, map, variant chooser, room,
 * summary and back to the map. `created` picks the entry point, and from then on `btnClick` moves
 * the run along, with `sceneFinished` as the step from a room to its summary. The screen
 * references double as the state, since `btnClick` decides by them what a click means. Settings of
 * the play under way live in the game's constants, while progress lives in `gameInfo`, which is
 * saved after a fresh start and after each scored scene.
 */
#include "games/fernhollow/ArcadeController.h"

#include <array>

#include "games/core/Game.h"
#include "games/fernhollow/ArcadeRules.h"
#include "games/fernhollow/PlayTable.h"
#include "games/play/Rooms.h"
#include "games/screens/ModeSelectScreen.h"
#include "games/screens/ScreenSet.h"

namespace games::fernhollow {
namespace {

constexpr std::string_view MAP_MENU = "menu";
constexpr std::string_view NEXT = "skip_score_btn";
constexpr std::string_view GHOST = "GHOST";

struct DifficultyButton {
    std::string_view name;
    DifficultLevel difficulty;
};

constexpr std::array<DifficultyButton, 3> DIFFICULTIES{{
    {"Casual", DifficultLevel::CASUAL},
    {"Normal", DifficultLevel::NORMAL},
    {"Expert", DifficultLevel::EXPERT},
}};

bool timed(DifficultLevel difficulty)
{
    return difficulty != DifficultLevel::CASUAL;
}

}  // namespace

void ArcadeController::created()
{
    ModeController::created();
    Game& running = game();
    running.constants.gameMode = GameMode::ARCADE;
    // This copy lives outside the record, so `freshRun` can put the flag back after it resets the
    // arcade progress.
    running.constants.isFinishedCasualNormal = running.gameInfo.isFinishedCasualNormal;
    // A new game has cleared the map already; any variant of the first scene done means a run to go on with.
    if (running.gameInfo.checkSceneIsOneComplete(0)) {
        continueRun();
    } else {
        showDifficulty();
    }
}

void ArcadeController::showDifficulty()
{
    difficultyScreen_ = screens().difficultyChoice();
    show(difficultyScreen_);
}

void ArcadeController::freshRun(DifficultLevel difficulty)
{
    Game& running = game();
    Constants& constants = running.constants;
    GameInfo& record = running.gameInfo;
    const CountdownTimes times = freshTimes(difficulty);
    constants.difficultLevel = difficulty;
    constants.GAME_TIME = times.seconds;
    constants.HINT_DELAY = times.hintDelay;
    // The story's step survives every new arcade run; a map once completed keeps expert open.
    const std::uint32_t storyStep = record.currentSceneNum;
    // The reset comes before the three writes below, so whatever it clears, the saved record holds
    // the story step, the new difficulty and the expert flag.
    record.resetArcadeMode();
    record.currentSceneNum = storyStep;
    record.difficultLevel = difficulty;
    record.isFinishedCasualNormal = constants.isFinishedCasualNormal;
    running.save().saveData(record);
    showMap();
}

// Only copies the record's difficulty into the play state, so nothing needs saving. The times are
// longer than a fresh run's: an expert run gets 50 seconds a scene here against 30 in `freshRun`.
void ArcadeController::continueRun()
{
    Constants& constants = game().constants;
    const DifficultLevel difficulty = game().gameInfo.difficultLevel;
    const CountdownTimes times = continuedTimes(difficulty);
    constants.difficultLevel = difficulty;
    constants.GAME_TIME = times.seconds;
    constants.HINT_DELAY = times.hintDelay;
    showMap();
}

void ArcadeController::showMap()
{
    // The earlier map is closed before its reference is overwritten; afterwards nothing here could
    // reach it to close it.
    close(map_);
    map_ = screens().sceneMap();
    show(map_);
    game().host().reportGameState(GameState::LEVEL_SELECT);
    game().host().log("reportGameState -> GAMESTATE_LEVEL_SELECT");
}

// Tries the screens in a fixed order: difficulty choice, variant chooser, summary, map. A name
// that the difficulty choice does not know falls through, and a click that no branch takes changes
// nothing here.
void ArcadeController::btnClick(const ButtonClick& click)
{
    ModeController::btnClick(click);
    if (difficultyScreen_) {
        for (const DifficultyButton& button : DIFFICULTIES) {
            if (click.name == button.name) {
                close(difficultyScreen_);
                freshRun(button.difficulty);
                return;
            }
        }
    }
    if (variants_) {
        if (click.name == ModeSelectScreen::RETURN_TO_MAP) {
            close(variants_);
        } else if (ModeSelectScreen::modeOf(click.name)) {
            // The chooser has set the variant in the play state.
            close(variants_);
            close(map_);
            startScene();
        }
        // The map is still open behind the chooser, so every click ends here while the chooser is
        // up; otherwise a map button could pick another scene under it.
        return;
    }
    if (summary_ && click.name == NEXT) {
        game().constants.isTutorial = false;
        // With the scene dropped, picking the same number on the map counts as a new pick and
        // opens the chooser instead of going back to a finished round.
        dropScene();
        close(summary_);
        afterSummary();
        return;
    }
    if (!map_ || summary_) {
        return;
    }
    if (click.name == MAP_MENU) {
        close(map_);
        startMenu();
    } else if (const auto scene = mapPick(click.name)) {
        pick(*scene);
    }
}

void ArcadeController::pick(std::uint32_t scene)
{
    // Must be read before the next line overwrites the number. With nothing in play it is
    // `NO_SCENE`, 100, which no pick from 0 to 13 equals, so the chooser opens even for the scene
    // played last.
    const std::uint32_t previous = sceneInPlay() ? currentSceneNum() : NO_SCENE;
    setCurrentSceneNum(scene);
    if (scene != previous) {
        dropScene();
        variants_ = screens().modeSelect(scene);
        show(variants_);
        return;
    }
    // The scene in play was picked again: back to it, its countdown going on where it stood.
    close(map_);
    // Only a `BaseHO` has a countdown to take up again; for any other scene closing the map is
    // enough.
    if (auto* round = dynamic_cast<BaseHO*>(sceneInPlay())) {
        round->backFromMap();
    }
}

// Also serves as the replay, so it relies only on the scene number and variant already set.
// Running it twice is harmless to the variant, because `playedMode` leaves one that is already
// negative as it is.
void ArcadeController::startScene()
{
    Game& running = game();
    Constants& constants = running.constants;
    const ArcadeSlot& slot = arcadeSlots().at(currentSceneNum());
    constants.HO_TYPE = playedMode(slot, constants.HO_TYPE);
    if (slot.ghost) {
        constants.extras = GHOST;
    }
    constants.NUMBER_HO_ITEMS = Constants::HO_ITEMS;
    close(map_);
    if (!play(makeRoom(running, fernhollowRound(), slot.room, constants.HO_TYPE, road()))) {
        // A room that cannot be played leaves the player on the map, free to choose another.
        constants.extras.clear();
        showMap();
    }
}

void ArcadeController::sceneFinished()
{
    Game& running = game();
    Constants& constants = running.constants;
    const DifficultLevel difficulty = constants.difficultLevel;
    auto* round = dynamic_cast<BaseHO*>(sceneInPlay());
    // Casual play, or a scene that is no `BaseHO`, counts as 0 seconds and so earns no time bonus.
    const std::int32_t secondsShown = round && timed(difficulty) ? round->secondsLeft() : 0;
    if (timed(difficulty) && !running.ticker().isStop()) {
        running.ticker().stopTime();
    }
    const SceneEnd end = scoreSceneEnd(running.gameInfo, difficulty, currentSceneNum(), constants.HO_TYPE,
                                       constants.SCORE_POINTS, secondsShown);
    // The stored score leaves out the time bonus, which only the summary shows: 300 points with 12
    // seconds left at normal difficulty store 300 and show 324.
    constants.SCORE_POINTS = end.storedScore;
    constants.TIME_TO_POINTS = secondsShown;
    // Read again after the scoring, which may just have set the flag by completing the map;
    // `afterSummary` and a later `freshRun` use this copy.
    constants.isFinishedCasualNormal = running.gameInfo.isFinishedCasualNormal;
    running.save().saveData(running.gameInfo);
    summary_ = screens().pointSummary(end.levelScore);
    show(summary_);
}

void ArcadeController::afterSummary()
{
    Game& running = game();
    const std::uint32_t played = currentSceneNum();
    // The map goes up first so that the messages are shown after it, and it already reflects the
    // gates that the scoring opened or closed.
    showMap();
    const auto messages = messagesAfterSummary(running.gameInfo, running.constants.difficultLevel, played,
                                               running.constants.isFinishedCasualNormal);
    for (const MapMessage& message : messages) {
        tell(message.first, message.second);
    }
    if (running.gameInfo.isCompleted()) {
        running.host().reportGameState(GameState::GAME_END);
        running.host().log("reportGameState -> GAMESTATE_GAME_END");
    }
}

void ArcadeController::tell(const std::string& first, const std::string& second)
{
    message_ = screens().messageBox(first, second);
    show(message_);
}

void ArcadeController::readyAfterScene(runtime::PicturesAhead& into)
{
    screens().readyPointSummary(into);
}

}  // namespace games::fernhollow
