#pragma once
/// Turns the host's messages into the game's own: its pause into "game_pausing" (with the clock held still until
/// the host resumes), its resume into "game_resumed" where the host's resume ends a pause, its quitting into
/// silence; and asks the host for an advert at every scene's end (and, where the game does, every time-up).

#include "games/core/PauseHold.h"
#include "runtime/events/Object.h"

namespace games {

class Flow;

class HostRelay : public runtime::Object {
public:
    explicit HostRelay(Flow& flow) : flow_(flow) {}

    /// Starts asking for adverts at scene ends (and time-ups).
    void listenForScenes();

    void onGamePausing();
    void onGameResumed();
    void onGameQuitting();
    void show3rdPartyAd();

private:
    Flow& flow_;
    PauseHold hostHold_;
};

}  // namespace games
