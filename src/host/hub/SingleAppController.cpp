#include "host/hub/SingleAppController.h"

namespace host {

void SingleAppController::start()
{
    // The packaged module, never a downloaded copy: a single-game build ships the game it plays.
    loadGame(std::string(GameWrapper::GAME_URL));
}

void SingleAppController::onGameQuit()
{
    AppController::onGameQuit();
    quitApp();
}

}  // namespace host
