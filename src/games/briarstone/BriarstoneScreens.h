#pragma once
/// Briarstone's screens for its flow: the town's layouts, made through one `ScreenSet` for each load. The set is
/// made when the flow first asks for a screen, since the game it needs exists only then; the mode controllers reach
/// it for the screens that only they show (the map, the choosers, the messages and tutorials).

#include <optional>

#include "games/flow/Flow.h"
#include "games/flow/GameScreens.h"
#include "games/screens/ScreenSet.h"

namespace games::briarstone {

class BriarstoneScreens : public GameScreens {
public:
    /// The set of `game`, made at the first call.
    ScreenSet& set(Game& game);

    runtime::Ref<BaseScene> menu(Game& game) override { return set(game).menu(); }
    runtime::Ref<BaseScene> splash(Game& game) override { return set(game).splash(); }
    runtime::Ref<BaseScene> intro(Game& game) override { return set(game).intro(); }
    runtime::Ref<BaseScene> modeChoice(Game& game) override { return set(game).modeChoice(); }
    runtime::Ref<BaseScene> continueOrNewGame(Game& game) override { return set(game).continueOrNewGame(); }
    runtime::Ref<BaseScene> credits(Game& game) override { return set(game).credits(); }
    runtime::Ref<BaseScene> settings(Game& game) override { return set(game).settings(); }
    runtime::Ref<BaseScene> pauseScreen(Game& game) override { return set(game).pauseScreen(); }
    runtime::Ref<BaseScene> timeUp(Game& game) override { return set(game).timeUp(); }
    /// The host shows more games: the town has no screen of its own for them.
    runtime::Ref<BaseScene> moreGames(Game&) override { return nullptr; }
    runtime::Ref<BaseScene> shop(Game& game) override { return set(game).shop(); }
    runtime::Ref<BaseScene> pointSummary(Game& game, int points) override;

    void recordLoaded(Game& game) override { set(game).recordLoaded(); }
    void backFromShop(Game& game, BaseScene* summary) override { set(game).backFromShop(summary); }

private:
    std::optional<ScreenSet> set_;
};

/// The screen set of a flow whose screens are Briarstone's.
ScreenSet& screenSetOf(Flow& flow);

}  // namespace games::briarstone
