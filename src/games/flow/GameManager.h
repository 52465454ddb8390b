#pragma once
/// Starts a game once the host is ready (its sounds and music, its pop-up manager, its progress record) and pauses
/// and resumes it as a whole: "game_pausing" silences it and shows the pause screen, which holds the clock still
/// while it is up; "game_resumed" brings the music back and, where the host's resume ends a pause, closes the
/// pause screen.

#include <cstddef>

#include "games/core/BaseScene.h"
#include "runtime/events/Object.h"

namespace games {

class Flow;
class PopupManager;

class GameManager : public runtime::Object {
public:
    explicit GameManager(Flow& flow);
    ~GameManager() override;

    /// Registers the sounds and starts the music, starts listening for pauses, makes the pop-up manager (which
    /// so hears every click before any controller) and loads the record, or starts a new one.
    void init();

    bool wasSave() const;
    /// Whether scene `scene` of the record is done in one of the game's completion modes.
    bool checkSceneIsOneComplete(std::size_t scene = 0) const;
    /// The pause screen while it is up, or null.
    BaseScene* pauseScreen() const;

private:
    void onGamePausing();
    void onGameResume();

    Flow& flow_;
    runtime::Ref<BaseScene> pause_;
    runtime::Ref<PopupManager> popups_;
};

}  // namespace games
