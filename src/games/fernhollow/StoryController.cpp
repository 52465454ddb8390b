#include "games/fernhollow/StoryController.h"

#include "games/core/Game.h"
#include "games/fernhollow/PlayTable.h"
#include "games/fernhollow/StoryTable.h"
#include "games/minigames/MatchScene.h"
#include "games/minigames/MemoryBoards.h"
#include "games/minigames/MemoryGame.h"
#include "games/minigames/MiniGameTables.h"
#include "games/minigames/RoundPanels.h"
#include "games/minigames/SceneFiles.h"
#include "games/play/Rooms.h"
#include "games/screens/BaseCutScene.h"
#include "games/screens/MainItem.h"
#include "games/screens/ScreenSet.h"

namespace games::fernhollow {
namespace {

constexpr std::string_view NEXT = "skip_score_btn";
constexpr std::string_view SHOP = "shop_btn";
constexpr std::string_view PLAY_AGAIN = "play_again_score_btn";
constexpr std::string_view SHOP_CLOSED = "NextLevel";
constexpr std::string_view SCENE_FILE = "Json/Scenes.txt";
constexpr std::string_view GHOST = "GHOST";
/// The cut scene's dialog when a step is followed by none.
constexpr int NO_DIALOG = -1;

}  // namespace

void StoryController::created()
{
    ModeController::created();
    Game& running = game();
    running.constants.gameMode = GameMode::STORY;
    cutScene_ = screens().cutScene();
    dialogs_ = dynamic_cast<BaseCutScene*>(cutScene_.get());
    if (dialogs_) {
        dialogs_->hideDialogScene();
        dialogs_->on(CustomEvents::CUTSCENE_FINISHED, this, &StoryController::onCutSceneFinished);
        show(cutScene_);
    }
    const GameInfo& record = running.gameInfo;
    running.constants.SCORE_POINTS = static_cast<std::int32_t>(record.scoreStoryMode);
    if (record.currentSceneNum == 0) {
        // A first story, or a new one: the heroine in her first dress, and the opening dialog.
        setCurrentSceneNum(0);
        if (MainItem* avatar = screens().avatar()) {
            avatar->setBasicView();
        }
        if (dialogs_) {
            dialogs_->setCurrentDialog(OPENING_DIALOG);
        }
        playCutScene();
        return;
    }
    // A story told to its end begins again, its points kept.
    const std::uint32_t step = record.currentSceneNum >= PAST_THE_END ? 0 : record.currentSceneNum;
    setCurrentSceneNum(step);
    startStep(step);
}

void StoryController::playCutScene()
{
    if (!dialogs_) {
        startStep(currentSceneNum());
        return;
    }
    // The dialog's figures stand above the scene that the last step left.
    game().root().addChild(cutScene_);
    dialogs_->showDialogScene();
    dialogs_->playDialog();
}

void StoryController::onCutSceneFinished()
{
    if (dialogs_) {
        dialogs_->hideDialogScene();
    }
    startStep(currentSceneNum());
}

void StoryController::startStep(std::uint32_t step)
{
    const auto steps = storySteps();
    setCurrentSceneNum(step);
    const StoryStep& row = steps[std::min<std::size_t>(step, steps.size() - 1)];
    if (dialogs_ && row.kind != StepKind::CLOSING_DIALOG) {
        dialogs_->setCurrentDialog(row.dialogAfter.value_or(NO_DIALOG));
    }
    if (!play(makeStep(row))) {
        startMenu();
    }
}

runtime::Ref<runtime::DisplayObject> StoryController::makeStep(const StoryStep& step)
{
    Game& running = game();
    Constants& constants = running.constants;
    if (step.ghost) {
        constants.extras = GHOST;
    }
    const MiniGameSetup setup{running, fernhollowMiniGames(), nullptr};
    switch (step.kind) {
    case StepKind::ROOM:
        constants.HO_TYPE = step.mode;
        if (step.items) {
            constants.NUMBER_HO_ITEMS = *step.items;
        }
        return makeRoom(running, fernhollowRound(), step.scene, step.mode, road());
    case StepKind::MATCH_THREE: {
        auto file = readSceneFile(running, SCENE_FILE);
        if (!file) {
            return nullptr;
        }
        return runtime::make<MatchScene>(setup, std::move(*file), step.goals, TimeRow{.limit = step.seconds},
                                         games::MatchLevel::Story);
    }
    case StepKind::CARD_MEMORY: {
        // The boards use the item count in force: a memory room played last leaves its own.
        constants.HO_TYPE = HoType::IMAGES;
        AssetList board = memoryBoard(running, fernhollowMiniGames().memoryBoards, step.scene);
        if (board.empty()) {
            // Refused, and told: the step is left as a refused room is, for the menu.
            return nullptr;
        }
        return runtime::make<MemoryGame>(setup, std::move(board), roundPanels(running, fernhollowRound(), road()));
    }
    case StepKind::CLOSING_DIALOG:
        return screens().endScreen();
    }
    return nullptr;
}

void StoryController::sceneFinished()
{
    Game& running = game();
    GameInfo& record = running.gameInfo;
    setCurrentSceneNum(currentSceneNum() + 1);
    record.currentSceneNum = currentSceneNum();
    record.scoreStoryMode = static_cast<std::uint32_t>(std::max(running.constants.SCORE_POINTS, 0));
    running.save().saveData(record);
    summary_ = screens().pointSummary(0);
    show(summary_);
}

void StoryController::closeSummary()
{
    close(shop_);
    close(summary_);
}

void StoryController::btnClick(const ButtonClick& click)
{
    ModeController::btnClick(click);
    if (shop_ && click.name == SHOP_CLOSED) {
        close(shop_);
        // The summary's own buttons close it, the shop's too: it comes back with the points the shop left.
        close(summary_);
        summary_ = screens().pointSummary(0);
        show(summary_);
        screens().backFromShop(summary_.get());
        return;
    }
    if (!summary_ || shop_) {
        return;
    }
    if (click.name != NEXT && click.name != SHOP && click.name != PLAY_AGAIN) {
        return;
    }
    game().constants.isTutorial = false;
    dropScene();
    if (click.name == NEXT) {
        closeSummary();
        nextStep();
    } else if (click.name == SHOP) {
        shop_ = screens().shop();
        show(shop_);
    } else {
        closeSummary();
        // The record holds the next step already; the replay's points join the story's again.
        startStep(currentSceneNum() - 1);
    }
}

void StoryController::nextStep()
{
    Game& running = game();
    if (currentSceneNum() >= PAST_THE_END) {
        running.host().reportGameState(GameState::GAME_END);
        setCurrentSceneNum(0);
        running.constants.enableArcadeMode = true;
        startMenu();
        return;
    }
    if (!dialogs_ || dialogs_->currentDialog() == NO_DIALOG) {
        startStep(currentSceneNum());
        return;
    }
    playCutScene();
}

void StoryController::readyAfterScene(runtime::PicturesAhead& into)
{
    screens().readyPointSummary(into);
}

}  // namespace games::fernhollow
