/*
 * Plays the memory boards in a drawn order, with the current scene number as the index into that
 * order. created() sets the mode's time, hint delay and difficulty before it draws the order and
 * starts scene 0. Each finished scene stops the clock and shows a summary, whose next button moves
 * the index on until the menu follows. destroy() hands the borrowed difficulty back.
 */
#include "games/briarstone/MemoryModeController.h"

#include <string>

#include "games/briarstone/BoardOrder.h"
#include "games/briarstone/PlayTable.h"
#include "games/briarstone/TownScreens.h"
#include "games/core/Game.h"
#include "games/flow/Flow.h"
#include "games/minigames/MemoryGame.h"
#include "games/minigames/MiniGameTables.h"
#include "games/minigames/RoundPanels.h"
#include "games/screens/ScreenSet.h"

namespace games::briarstone {
namespace {

constexpr std::string_view PLAY_AGAIN = "onPlayAgainTime";
constexpr std::string_view NEXT = "onNext";
constexpr DifficultLevel MEMORY_LEVEL = DifficultLevel::NORMAL;

}  // namespace

MemoryModeController::MemoryModeController(Flow& flow)
    : BaseController(flow), arcadeLevel_(flow.game().gameInfo.difficultLevel)
{
}

void MemoryModeController::created()
{
    BaseController::created();
    Game& running = game();
    // Lent for the summaries and the panels; `destroy` gives the arcade its own back.
    running.gameInfo.difficultLevel = MEMORY_LEVEL;
    running.constants.GAME_TIME = GAME_TIME;
    running.constants.HINT_DELAY = HINT_DELAY;
    setCurrentSceneNum(0);
    // Drawn before startHoScene(), which looks the board up in order_.
    order_ = drawBoardOrder(running.random(), running.constants.SCENE_NUMBERS);
    startHoScene(0);
}

void MemoryModeController::startHoScene(std::uint32_t scene)
{
    Game& running = game();
    const MiniGameTable& table = briarstoneMiniGames();
    // order_ counts from 0 and the board names from 1: if order_[0] is 5, scene 0 opens
    // "Memory_6". `scene` must be below the length of order_.
    AssetList board = memoryBoard(running, table.memoryBoards, "Memory_" + std::to_string(order_[scene] + 1));
    if (board.empty()) {
        // Refused, and told: back to the menu, as a refused room goes back to its map.
        switchTo(MENU_CONTROLLER);
        // Nothing has started yet at this point, neither the base's scene nor the countdown, so
        // there is nothing to undo.
        return;
    }
    BaseController::startHoScene(scene);
    running.ticker().startTime();
    RoundRoad road = roomRoad(briarstoneRound());
    road.difficulty = MEMORY_LEVEL;
    road.sceneNumber = scene;
    // The callback travels into the panels of a scene that this controller holds. A strong
    // reference could close a ring that keeps both alive; the weak one simply does nothing once
    // the controller is gone.
    const runtime::Weak<MemoryModeController> self = this->self<MemoryModeController>();
    road.startMenu = [self] {
        if (const auto controller = self.lock()) {
            controller->switchTo(MENU_CONTROLLER);
        }
    };
    currentScene_ = runtime::make<MemoryGame>(MiniGameSetup{running, table, [](std::string_view) { return nullptr; }},
                                              std::move(board), roundPanels(running, briarstoneRound(), road));
    show(currentScene_);
}

void MemoryModeController::onSceneFinished(runtime::Event& event)
{
    Game& running = game();
    if (!running.ticker().isStop()) {
        running.ticker().stopTime();
    }
    BaseController::onSceneFinished(event);
    Constants& constants = running.constants;
    // Taken before the time points are added. With a score of 300 and 40 time points, the summary
    // is given 300 while SCORE_POINTS ends at 340.
    const int points = constants.SCORE_POINTS;
    constants.SCORE_POINTS += constants.TIME_TO_POINTS;
    showPointSummary(points);
}

void MemoryModeController::btnClick(const ButtonClick& click)
{
    BaseController::btnClick(click);
    if (destroyed_) {
        return;
    }
    if (click.name == PLAY_AGAIN) {
        close(currentScene_);
        close(popUpScreen_);
        // The scene number has not moved, so the replay opens the same board.
        startHoScene(currentSceneNum());
    } else if (click.name == NEXT) {
        close(currentScene_);
        close(pointSummary_);
        const std::uint32_t next = currentSceneNum() + 1;
        setCurrentSceneNum(next);
        // The record's scene count ends the mode: with fourteen scenes, finishing scene 13 gives
        // 14 and leads to the menu. That count and the length of order_ have to agree, because
        // startHoScene() indexes order_ with this number.
        if (next >= game().gameInfo.sceneInfo.size()) {
            switchTo(MENU_CONTROLLER);
            return;
        }
        startHoScene(next);
    }
}

void MemoryModeController::destroy()
{
    // The difficulty goes back only once; a second call must not overwrite a level chosen since.
    if (!destroyed_) {
        destroyed_ = true;
        game().gameInfo.difficultLevel = arcadeLevel_;
    }
    BaseController::destroy();
}

void MemoryModeController::readyAfterScene(runtime::PicturesAhead& into)
{
    if (const ScreenSet* screens = screenSet()) {
        screens->readyPointSummary(into);
    }
}

}  // namespace games::briarstone
