/*
 * Passes messages both ways between the host and the game's bus. A host pause takes one hold on
 * the clock and a host resume releases it, apart from the hold that a pause screen takes for
 * itself.
 */
#include "games/flow/HostRelay.h"

#include "games/core/CustomEvents.h"
#include "games/flow/Flow.h"

namespace games {

void HostRelay::listenForScenes()
{
    EventManager& bus = flow_.game().bus();
    bus.on(CustomEvents::SCENE_FINISHED, this, &HostRelay::show3rdPartyAd);
    if (flow_.table().advertOnTimeEnd) {
        bus.on(CustomEvents::TIME_END, this, &HostRelay::show3rdPartyAd);
    }
}

void HostRelay::onGamePausing()
{
    Game& game = flow_.game();
    game.host().log("pause");
    // The clock stands still until the host resumes, whatever else holds it or lets it go meanwhile.
    if (!hostHold_.held()) {
        hostHold_ = game.ticker().hold();
    }
    // Posted once the clock is held, so listeners already find it still.
    game.bus().post(CustomEvents::GAME_PAUSING);
}

void HostRelay::onGameResumed()
{
    Game& game = flow_.game();
    game.host().log("resume");
    hostHold_.release();
    // Otherwise the game is not told: the host's hold is gone, but a pause screen that is up keeps
    // its own hold until the player closes it.
    if (flow_.table().hostResumeEndsPause) {
        game.bus().post(CustomEvents::GAME_RESUMED);
    }
}

void HostRelay::onGameQuitting()
{
    flow_.game().sounds().stopSounds();
}

void HostRelay::show3rdPartyAd()
{
    flow_.game().host().show3rdPartyAd();
}

}  // namespace games
