/*
 * Leads from the difficulty choice to the map, the find-mode chooser, the room and its summary,
 * and back to the map. btnClick sorts clicks by which screens are held, so closing a screen also
 * changes what later clicks mean. A room may stay held beneath the map; picking its slot resumes
 * it, another slot drops it. Scores and flags gather in the record, which is saved when a room is
 * finished.
 */
#include "games/briarstone/ArcadeModeController.h"

#include <fmt/format.h>

#include "games/briarstone/ArcadeRules.h"
#include "games/briarstone/PlayTable.h"
#include "games/briarstone/TownScreens.h"
#include "games/core/Game.h"
#include "games/flow/Flow.h"
#include "games/play/Rooms.h"
#include "games/screens/Mapa.h"
#include "games/screens/ModeSelectScreen.h"
#include "games/screens/ScreenSet.h"

namespace games::briarstone {
namespace {

constexpr std::string_view PLAY_AGAIN = "onPlayAgainTime";
constexpr std::string_view NEXT = "onNext";
constexpr std::string_view MAP_BUTTON = "map_btn";

}  // namespace

ArcadeModeController::ArcadeModeController(Flow& flow) : BaseController(flow), screens_(townScreens(flow)) {}

void ArcadeModeController::created()
{
    BaseController::created();
    // Until scene 0 counts as complete, the difficulty chooser comes first; its click handler then
    // sets the times and opens the map, as the lines below do for a returning player.
    if (!game().gameInfo.checkSceneIsOneComplete(0)) {
        showMode();
        return;
    }
    showMap();
    applyTimes(difficulty());
}

DifficultLevel ArcadeModeController::difficulty() const
{
    return game().gameInfo.difficultLevel;
}

// Writes the times of the level into the shared constants, so it has to run before a room starts.
void ArcadeModeController::applyTimes(DifficultLevel level)
{
    const DifficultyRules rules = rulesOf(level);
    game().constants.GAME_TIME = rules.gameTime;
    game().constants.HINT_DELAY = rules.hintDelay;
}

void ArcadeModeController::showMode()
{
    difficultLevelScreen_ = screens_.difficultyChoice();
    show(difficultLevelScreen_);
}

void ArcadeModeController::onDifficultLevelScreenClicked(DifficultLevel level)
{
    // Saved with the record at the end of the next room.
    game().gameInfo.difficultLevel = level;
    applyTimes(level);
    close(difficultLevelScreen_);
    showMap();
}

void ArcadeModeController::showMap()
{
    Game& running = game();
    GameInfo& record = running.gameInfo;
    // The first scene is opened on each visit, so even a new record offers a room. The record must
    // hold at least one scene.
    record.sceneInfo.front().isEnable = true;
    map_ = screens_.sceneMap();
    show(map_);
    // The flags set here reach storage with the next save, at the end of the next room.
    const MapMessages messages = chooseMapMessages(record, difficulty());
    // Messages are shown after the map they belong to, the gate's before the completion's.
    if (messages.gate) {
        showMessage(static_cast<int>(*messages.gate));
    }
    if (messages.completion) {
        showMessage(static_cast<int>(*messages.completion));
    }
    if (messages.completed) {
        running.host().reportGameState(GameState::GAME_END);
    }
}

void ArcadeModeController::showMessage(int number)
{
    show(screens_.shortMessage(number));
}

void ArcadeModeController::onMapBtnClicked(std::size_t slot)
{
    // Both answers are taken before the scene number is overwritten; afterwards each pick would
    // look like the room being held. With slot 2 held, picking 2 resumes it and picking 5 closes
    // it.
    const bool held = static_cast<bool>(currentScene_);
    const bool sameRoom = held && currentSceneNum() == slot;
    setCurrentSceneNum(static_cast<std::uint32_t>(slot));
    if (sameRoom) {
        backToRoom();
        return;
    }
    if (held) {
        // An abandoned room scores nothing, and its clock goes with it.
        close(currentScene_);
        game().ticker().renew();
    }
    // The map stays up under the chooser, so a second slot can be picked; the chooser of the first
    // is replaced.
    close(modeSelectScreen_);
    modeSelectScreen_ = screens_.modeSelect(slot);
    show(modeSelectScreen_);
}

void ArcadeModeController::onModeSelectScreenClick(const ButtonClick& click)
{
    if (click.name == ModeSelectScreen::RETURN_TO_MAP) {
        close(modeSelectScreen_);
        return;
    }
    // The chooser has set the find mode itself; only its mode buttons start a room.
    if (!ModeSelectScreen::modeOf(click.name)) {
        return;
    }
    close(modeSelectScreen_);
    close(map_);
    startHoScene(currentSceneNum());
}

// The scene is a slot, not a room name: slot 0 plays room "4". It indexes SLOT_ROOMS directly and
// must be below 14, which slotOfButton ensures for map clicks.
void ArcadeModeController::startHoScene(std::uint32_t scene)
{
    BaseController::startHoScene(scene);
    Game& running = game();
    if (rulesOf(difficulty()).timed) {
        running.ticker().startTime();
    }
    RoundRoad road = roomRoad(briarstoneRound());
    road.sceneNumber = scene;
    // The controller holds the room, so the callback given to the room holds the controller only
    // weakly; a strong reference could keep both alive. Once the controller is gone, the callback
    // does nothing.
    const runtime::Weak<ArcadeModeController> self = this->self<ArcadeModeController>();
    // The round hears "map_btn" on the bus as the controller does; the controller opens the map.
    road.startMenu = [self] {
        if (const auto controller = self.lock()) {
            controller->switchTo(MENU_CONTROLLER);
        }
    };
    const HoType mode = running.constants.HO_TYPE;
    currentScene_ = makeRoom(running, briarstoneRound(), SLOT_ROOMS[scene], mode, std::move(road));
    if (!currentScene_) {
        // Slots count from 0 and map buttons from 1, so the log names the number on the button.
        running.log(fmt::format("The arcade's slot {} cannot be played; back to the map", scene + 1));
        // Takes back the clock started above before the map opens.
        running.ticker().renew();
        showMap();
        return;
    }
    show(currentScene_);
}

// Adds the time bonus, writes the result into the record, saves it and shows the summary. At
// normal, 500 points with 20 seconds left earn 40 more: 540 go into the record, while the summary
// is handed the 500.
void ArcadeModeController::onSceneFinished(runtime::Event& event)
{
    Game& running = game();
    const DifficultLevel level = difficulty();
    const DifficultyRules rules = rulesOf(level);
    const auto* room = dynamic_cast<const BaseHO*>(currentScene_.get());
    // Seconds and mode are read before the base class handles the end, so they describe the room
    // as it was finished. Without a countdown the seconds are 0, and so is the bonus.
    const int secondsShown = rules.timed && room ? room->secondsLeft() : 0;
    const HoType mode = running.constants.HO_TYPE;
    BaseController::onSceneFinished(event);
    Constants& constants = running.constants;
    const int points = constants.SCORE_POINTS;
    if (rules.timed) {
        running.ticker().renew();
    }
    constants.TIME_TO_POINTS = secondsShown * rules.bonusPerSecond;
    constants.SCORE_POINTS += constants.TIME_TO_POINTS;
    GameInfo& record = running.gameInfo;
    if (recordFinish(record, currentSceneNum(), mode, static_cast<std::uint32_t>(constants.SCORE_POINTS), level)) {
        constants.isFinishedCasualNormal = true;
    }
    // Saved after recordFinish, so the file also gets the opened scenes, together with a
    // difficulty or message flags set since the last save.
    running.save().saveData(record);
    showPointSummary(points);
}

void ArcadeModeController::backToRoom()
{
    close(map_);
    if (auto* room = dynamic_cast<BaseHO*>(currentScene_.get())) {
        room->backFromMap();
    }
}

// The order of the branches is the rule. Difficulty and slot buttons count only while their screen
// is held; next, an open mode chooser takes every remaining click, so the replay, next and map
// buttons are reached only without it.
void ArcadeModeController::btnClick(const ButtonClick& click)
{
    BaseController::btnClick(click);
    if (const auto level = difficultyOfButton(click.name); level && difficultLevelScreen_) {
        onDifficultLevelScreenClicked(*level);
    } else if (const auto slot = slotOfButton(click.name); slot && map_) {
        onMapBtnClicked(*slot);
    } else if (modeSelectScreen_) {
        onModeSelectScreenClick(click);
    } else if (click.name == PLAY_AGAIN) {
        close(currentScene_);
        close(popUpScreen_);
        startHoScene(currentSceneNum());
    } else if (click.name == NEXT) {
        // The finished room is let go before the map opens; still held, it would be resumed by a
        // pick of the same slot.
        close(currentScene_);
        close(pointSummary_);
        showMap();
    } else if (click.name == MAP_BUTTON && currentScene_) {
        // The room has heard the same click and holds its countdown until it is played again.
        showMap();
    }
}

void ArcadeModeController::readyAfterScene(runtime::PicturesAhead& into)
{
    screens_.readyPointSummary(into);
}

}  // namespace games::briarstone
