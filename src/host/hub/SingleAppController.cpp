#include "host/hub/SingleAppController.h"

#include "host/core/BuildValues.h"
#include "host/hub/Host.h"

namespace host {

void SingleAppController::start()
{
    // The packaged module, never a downloaded copy: a single-game build ships the game it plays. A package that
    // holds several games names the one to play, since none of them is called "game".
    const auto named = host().settings.buildValue(BuildValues::SINGLE_GAME);
    loadGame(named && !named->empty() ? *named : std::string(GameWrapper::GAME_URL));
}

void SingleAppController::onGameQuit()
{
    AppController::onGameQuit();
    quitApp();
}

}  // namespace host
