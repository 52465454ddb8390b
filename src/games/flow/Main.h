#pragma once
/// The root of a loaded game: what the host adds to its display and hands messages to. When it comes onto the
/// stage it makes the game's bridge instance, listens through it for the host's pause, resume and quit (which the
/// host relay turns into the game's own), and declares the game ready; just before that it starts the game's
/// promotion, if the game keeps one. Nothing else of the game is built before the host is ready too; then the
/// flow starts: the record is loaded and the menu shows.
///
/// It holds everything of this load (the game, its screens and flow, the bridge), so dropping it ends the game.

#include <memory>

#include "bridge/BridgeClass.h"
#include "bridge/EntryRegistry.h"
#include "bridge/ZKGameAPI.h"
#include "games/core/BridgeHostLink.h"
#include "games/core/Game.h"
#include "games/flow/Flow.h"
#include "runtime/display/Sprite.h"

namespace games {

class Main : public runtime::Sprite {
public:
    /// What an entry needs to make one game: its tables, and its screens for this load.
    struct Parts {
        const GameTable& game;
        const FlowTable& flow;
        std::unique_ptr<GameScreens> screens;
    };

    /// The entry of a game: a fresh root and bridge at each load.
    static bridge::EntryInstance make(const bridge::EntryContext& context, Parts parts);

    Main(const bridge::EntryContext& context, Parts parts);
    ~Main() override;

    Game& game() const { return *game_; }
    Flow& flow() const { return *flow_; }
    const std::shared_ptr<bridge::BridgeClass>& bridgeClass() const { return bridge_; }

protected:
    void created() override;

private:
    void joinStage();
    void onApiReady();

    std::shared_ptr<bridge::BridgeClass> bridge_;
    runtime::Ref<bridge::ZKGameAPI> api_;
    BridgeHostLink host_;
    std::unique_ptr<GameScreens> screens_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<Flow> flow_;
    bool joined_ = false;
};

}  // namespace games
