#pragma once
/// The flow of one load of a game: its game manager, host relay, pop-up manager and controller manager, over the
/// game, its flow table and its screens. The game's entry makes one at each load and starts it once the host is
/// ready; controllers reach everything of the game through it.

#include <memory>

#include "games/core/Game.h"
#include "games/flow/FlowTable.h"
#include "games/flow/GameScreens.h"

namespace games {

class ControllerManager;
class GameManager;
class HostRelay;

class Flow {
public:
    /// All three must outlive the flow.
    Flow(Game& game, const FlowTable& table, GameScreens& screens);
    ~Flow();
    Flow(const Flow&) = delete;
    Flow& operator=(const Flow&) = delete;

    Game& game() const { return game_; }
    const FlowTable& table() const { return table_; }
    GameScreens& screens() const { return screens_; }
    GameManager& gameManager() const { return *gameManager_; }
    HostRelay& relay() const { return *relay_; }
    /// Null until the flow has started.
    ControllerManager* controllers() const { return controllers_.get(); }

    /// The host is ready: the game manager loads the record and the first controller shows the menu.
    void start();

private:
    Game& game_;
    const FlowTable& table_;
    GameScreens& screens_;
    runtime::Ref<HostRelay> relay_;
    runtime::Ref<GameManager> gameManager_;
    runtime::Ref<ControllerManager> controllers_;
};

}  // namespace games
