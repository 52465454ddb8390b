/*
 * Brings up the game's sounds, pause handling and record in one call, then works from two bus
 * events. The pause screen is made afresh for a pause and kept in `pause_`, which can outlast the
 * screen itself, so pauseScreen() is the test of whether one is really up.
 */
#include "games/flow/GameManager.h"

#include "games/core/CustomEvents.h"
#include "games/flow/Flow.h"
#include "games/flow/PopupManager.h"

namespace games {

GameManager::GameManager(Flow& flow) : flow_(flow) {}

GameManager::~GameManager() = default;

void GameManager::init()
{
    Game& game = flow_.game();
    game.sounds().addSoundsToLibrary();
    game.sounds().playMusicIfOn();
    game.bus().on(CustomEvents::GAME_PAUSING, this, &GameManager::onGamePausing);
    game.bus().on(CustomEvents::GAME_RESUMED, this, &GameManager::onGameResume);
    if (flow_.table().closesPopupsOnButtons) {
        popups_ = runtime::make<PopupManager>(flow_);
    }
    if (auto stored = game.save().loadData()) {
        game.gameInfo = std::move(*stored);
        game.wasSave = true;
    } else {
        game.gameInfo = GameInfo(game.table().record);
        game.wasSave = false;
    }
    // Set after both branches, so the running score follows the record whether it was loaded or
    // newly made.
    game.constants.SCORE_POINTS = static_cast<std::int32_t>(game.gameInfo.scoreStoryMode);
    flow_.screens().recordLoaded(game);
}

bool GameManager::wasSave() const
{
    return flow_.game().wasSave;
}

bool GameManager::checkSceneIsOneComplete(std::size_t scene) const
{
    return flow_.game().gameInfo.checkSceneIsOneComplete(scene);
}

BaseScene* GameManager::pauseScreen() const
{
    // A screen closed by its own buttons leaves `pause_` set; counting a destroyed one as none
    // lets the next pause make a new one.
    return pause_ && !pause_->destroyed() ? pause_.get() : nullptr;
}

void GameManager::onGamePausing()
{
    Game& game = flow_.game();
    game.sounds().stopSounds();
    // A second pause while the screen is up only stops the sounds again, so screens never stack.
    if (!flow_.table().pauseShowsPauseScreen || pauseScreen()) {
        return;
    }
    pause_ = flow_.screens().pauseScreen(game);
    if (pause_) {
        pause_->holdTicker();
        game.root().addChild(pause_);
    }
}

void GameManager::onGameResume()
{
    flow_.game().sounds().playMusicIfOn();
    // Where the player ends the pause, the pause screen closes through its own buttons alone: a resume heard from
    // elsewhere leaves it up, holding the clock.
    if (pause_ && flow_.table().hostResumeEndsPause) {
        pause_->destroy();
        pause_.reset();
    }
}

}  // namespace games
