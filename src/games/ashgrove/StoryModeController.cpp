/*
 * Takes the player from the story map into a step and back. A map click is parsed into step_, a
 * dialog may play first, and dataInited then builds the scene that step_ describes. Winning books
 * the points, opens the next step and shows the summary. The current scene number tells the end of
 * an opening dialog from that of the closing one: it is moved past LAST_STEP once the last step is
 * won, and csFinished branches on it.
 */
#include "games/ashgrove/StoryModeController.h"

#include <array>
#include <charconv>

#include "games/ashgrove/PlayTable.h"
#include "games/core/Button.h"
#include "games/core/Game.h"
#include "games/flow/Flow.h"
#include "games/flow/MiniGameTutorials.h"
#include "games/minigames/MatchScene.h"
#include "games/minigames/MemoryGame.h"
#include "games/minigames/MiniGameTables.h"
#include "games/minigames/RoundPanels.h"
#include "games/minigames/SceneFiles.h"
#include "games/minigames/SwapPuzzle.h"
#include "games/play/Rooms.h"
#include "games/screens/BaseCutScene.h"
#include "games/screens/MapaQuest.h"
#include "games/screens/ScreenSet.h"

namespace games::ashgrove {
namespace {

// The kinds that a button name may begin with. makeStepScene has a branch for each, so a new kind
// needs an entry here and a branch there.
constexpr std::array<std::string_view, 4> STEP_KINDS = {"math", "ho", "puz", "mem"};
constexpr std::string_view SCENES_FILE = "Json/Scenes.txt";
constexpr std::string_view LEVEL_MENU = "onLevelMenu";
constexpr std::string_view PLAY_AGAIN = "onPlayAgainTime";
/// The next button of the last step's summary.
constexpr std::string_view STORY_END = "onEnd";
constexpr int NO_DIALOG = -1;

}  // namespace

// Cuts at the first underscore only, so the key may hold more of them: "ho_2_2" gives kind "ho"
// and key "2_2". A name without an underscore, such as "onEnd", or with an unknown kind gives
// none.
std::optional<StoryStep> StoryStep::of(std::string_view buttonName)
{
    const auto cut = buttonName.find('_');
    if (cut == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view kind = buttonName.substr(0, cut);
    for (const std::string_view known : STEP_KINDS) {
        if (kind == known) {
            return StoryStep{std::string(kind), std::string(buttonName.substr(cut + 1))};
        }
    }
    return std::nullopt;
}

void StoryModeController::created()
{
    BaseController::created();
    showMap();
    // The story goes on from the recorded score, and no points of an unfinished step are carried
    // in.
    game().constants.SCORE_POINTS = static_cast<std::int32_t>(game().gameInfo.scoreStoryMode);
    game().constants.TEMP_SCORE_POINTS = 0;
}

void StoryModeController::showMap()
{
    ScreenSet* screens = screenSet();
    close(currentScene_);
    runtime::Ref<BaseScene> map = screens ? screens->storyMap() : nullptr;
    if (map) {
        map->setY(MAP_Y);
    }
    // The map is held as the current scene, which is how startStep recognises a click that comes
    // from it.
    currentScene_ = map;
    show(currentScene_);
}

void StoryModeController::btnClick(const ButtonClick& click)
{
    BaseController::btnClick(click);
    if (click.name == PLAY_AGAIN) {
        // Starts the same step again: step_ and the scene number still hold what the map click
        // set. While cs_ is held, a STORY_END click falls through to startStep, which ignores it
        // since the name has no underscore; csFinished then leads on.
        dataInited();
    } else if (click.name == STORY_END && !cs_) {
        // Without the closing dialog beneath the last summary, the story goes straight on to its end.
        showPromotion();
    } else if (click.name == LEVEL_MENU) {
        if (!game().ticker().isStop()) {
            game().ticker().stopTime();
        }
        showMap();
    } else {
        startStep(click);
    }
}

// Accepts a click only from a button that sits directly in the current scene's view, and only
// while that scene is the map. As btnClick sends every unclaimed click here, a button elsewhere
// cannot start a step, even with a step's name.
void StoryModeController::startStep(const ButtonClick& click)
{
    // The lock keeps the button alive for the whole method; if it is already gone, the cast gives
    // null and the click is dropped.
    const auto control = click.control.lock();
    auto* button = dynamic_cast<Button*>(control.get());
    const auto step = StoryStep::of(click.name);
    if (!button || !step || !currentScene_ || button->parent() != currentScene_.view().get() ||
        !dynamic_cast<MapaQuest*>(currentScene_.get())) {
        return;
    }
    step_ = *step;
    setCurrentSceneNum(button->sceneNum);
    Constants& constants = game().constants;
    const ButtonData& data = button->buttonData;
    // This has to happen before the scene is built, because a room is made with HO_TYPE. For a
    // memory step the item count is taken here, while HO_TYPE still says MEMORY; makeStepScene
    // sets it to IMAGES later.
    if ((step_.kind == "ho" || step_.kind == "mem") && data.hoType) {
        constants.HO_TYPE = static_cast<HoType>(*data.hoType);
        if (constants.HO_TYPE == HoType::MEMORY && data.memoCount) {
            constants.NUMBER_HO_ITEMS = *data.memoCount;
        }
    }
    // The order of the tests matters: playDialog runs only for a real dialog number. When it
    // succeeds, the step waits for csFinished; when it answers false, the step starts at once.
    if (!data.showDialog || *data.showDialog == NO_DIALOG || !playDialog(*data.showDialog)) {
        startHoScene(currentSceneNum());
    }
}

bool StoryModeController::playDialog(int dialog)
{
    ScreenSet* screens = screenSet();
    auto made = screens ? screens->cutScene() : nullptr;
    cs_ = std::dynamic_pointer_cast<BaseCutScene>(made);
    if (!cs_) {
        return false;
    }
    // The listener is set before the dialog plays, so its end cannot be missed.
    cs_->listen(CustomEvents::CUTSCENE_FINISHED, this, [this] { csFinished(); });
    show(runtime::Ref<BaseScene>(cs_));
    cs_->setCurrentDialog(dialog);
    cs_->showDialogScene();
    cs_->playDialog();
    return true;
}

void StoryModeController::csFinished()
{
    if (cs_) {
        cs_->hideDialogScene();
        cs_->destroy();
        cs_.reset();
    }
    // Up to 49 the dialog was the opening of a step, which starts now. onSceneFinished sets 50
    // after the last step, so the same event then leads to the promotion.
    if (currentSceneNum() <= LAST_STEP) {
        startHoScene(currentSceneNum());
    } else {
        showPromotion();
    }
}

void StoryModeController::showPromotion()
{
    // The promotion closes into the menu; where the game offers none, the menu comes at once.
    popUpScreen_ = flow().screens().storyEndPromotion(game());
    if (popUpScreen_) {
        show(popUpScreen_);
        return;
    }
    switchTo(MENU_CONTROLLER);
}

void StoryModeController::startHoScene(std::uint32_t step)
{
    BaseController::startHoScene(step);
    dataInited();
}

// Shared by a first start and a replay. The old scene is closed first and the clock started before
// the new scene is made, so the failing branch has to stop the clock again.
void StoryModeController::dataInited()
{
    close(currentScene_);
    game().ticker().startTime();
    currentScene_ = makeStepScene();
    if (!currentScene_) {
        // What the step needs is missing from the module, as the log says; the map lets the player go on.
        game().ticker().stopTime();
        showMap();
        return;
    }
    show(currentScene_);
}

// Answers null when the content of the step is missing or its kind is unknown; dataInited turns
// that into a return to the map.
HeldScene StoryModeController::makeStepScene()
{
    Game& running = game();
    const MiniGameTable& miniGames = ashgroveMiniGames();
    const RoundRoad road = roomRoad(ashgroveRound());
    MiniGameSetup setup{running, miniGames, miniGameTutorials(screenSet())};
    if (step_.kind == "ho") {
        return makeRoom(running, ashgroveRound(), step_.key, running.constants.HO_TYPE, road);
    }
    if (step_.kind == "puz") {
        AssetList puzzle = swapPuzzle(running, miniGames.swapPuzzles, "SwapPuzzle" + step_.key);
        return puzzle.empty() ? nullptr : runtime::make<SwapPuzzle>(std::move(setup), std::move(puzzle));
    }
    if (step_.kind == "mem") {
        // Set before the panels are made, and it replaces the MEMORY value that the map button may
        // have left.
        running.constants.HO_TYPE = HoType::IMAGES;
        AssetList board = memoryBoard(running, miniGames.memoryBoards, "Memory_" + step_.key);
        return board.empty() ? nullptr
                             : runtime::make<MemoryGame>(std::move(setup), std::move(board),
                                                         roundPanels(running, ashgroveRound(), road));
    }
    if (step_.kind == "math") {
        const auto file = readSceneFile(running, SCENES_FILE);
        int level = 0;
        const auto [end, fault] = std::from_chars(step_.key.data(), step_.key.data() + step_.key.size(), level);
        // The tests run from left to right, so the file is known to exist and the level to be in
        // range before time(level) is asked. With five levels, keys 0 to 4 pass; an empty key
        // fails in from_chars.
        if (!file || fault != std::errc() || level < 0 || level >= file->levelCount() || !file->time(level)) {
            return nullptr;
        }
        return runtime::make<MatchScene>(std::move(setup), *file, file->goals[static_cast<std::size_t>(level)],
                                         *file->time(level), MatchLevel::Story);
    }
    running.log("The story has no step of kind " + step_.kind);
    return nullptr;
}

void StoryModeController::onSceneFinished(runtime::Event& event)
{
    Game& running = game();
    Constants& constants = running.constants;
    // Copied at the start, because the scene number may be changed below while the records, stars
    // and summary need the step just won.
    const std::uint32_t step = currentSceneNum();
    constants.SCORE_POINTS += constants.TEMP_SCORE_POINTS;
    running.ticker().renew();
    auto& records = running.gameInfo.sceneInfo;
    // Winning step 48 opens 49; winning 49 opens nothing and plays the closing dialog. The inner
    // test guards against a record with fewer scenes than the story has steps.
    if (step < LAST_STEP) {
        if (step + 1 < records.size()) {
            records[step + 1].isEnable = true;
        }
    } else {
        playDialog(CLOSING_DIALOG);
    }
    if (currentScene_) {
        currentScene_->checkStarsInButton(step);
    }
    ScreenSet* screens = screenSet();
    pointSummary_ = screens ? screens->pointSummary(constants.TEMP_SCORE_POINTS, step) : nullptr;
    popUpScreen_ = pointSummary_;
    show(pointSummary_);
    // Cleared only after the total and the summary have taken the points, so the next step starts
    // from zero.
    constants.TEMP_SCORE_POINTS = 0;
    if (step >= LAST_STEP) {
        // Tells csFinished that the dialog now playing closes the story.
        setCurrentSceneNum(LAST_STEP + 1);
    }
    BaseController::onSceneFinished(event);
}

void StoryModeController::readyAfterScene(runtime::PicturesAhead& into)
{
    if (const ScreenSet* screens = screenSet()) {
        screens->readyPointSummary(into);
    }
}

}  // namespace games::ashgrove
