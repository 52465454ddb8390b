#pragma once
/// Fernhollow's screens as its flow asks for them: the village's own layouts, with the heroine and her shop, made
/// over one screen set for the whole load. The mode controllers reach the same set for the screens that only
/// Fernhollow shows: the difficulty, the map and its chooser, the cut scene and the messages.

#include <memory>

#include "games/flow/Flow.h"
#include "games/flow/GameScreens.h"
#include "games/screens/ScreenSet.h"

namespace games::fernhollow {

class FernhollowScreens : public GameScreens {
public:
    FernhollowScreens();
    ~FernhollowScreens() override;

    /// The set of the load, made on first use: the game exists only once the entry has made it.
    ScreenSet& set(Game& game);

    runtime::Ref<BaseScene> menu(Game& game) override { return set(game).menu(); }
    runtime::Ref<BaseScene> splash(Game& game) override { return set(game).splash(); }
    /// Fernhollow plays no intro after its splash.
    runtime::Ref<BaseScene> intro(Game&) override { return nullptr; }
    runtime::Ref<BaseScene> modeChoice(Game& game) override;
    runtime::Ref<BaseScene> continueOrNewGame(Game& game) override { return set(game).continueOrNewGame(); }
    runtime::Ref<BaseScene> credits(Game& game) override { return set(game).credits(); }
    runtime::Ref<BaseScene> settings(Game& game) override { return set(game).settings(); }
    /// The host's pause stills the game without a screen of its own.
    runtime::Ref<BaseScene> pauseScreen(Game&) override { return nullptr; }
    runtime::Ref<BaseScene> timeUp(Game& game) override { return set(game).timeUp(); }
    runtime::Ref<BaseScene> moreGames(Game&) override { return nullptr; }
    runtime::Ref<BaseScene> shop(Game& game) override { return set(game).shop(); }
    runtime::Ref<BaseScene> pointSummary(Game& game, int points) override { return set(game).pointSummary(points); }
    void recordLoaded(Game& game) override { set(game).recordLoaded(); }
    void backFromShop(Game& game, BaseScene* summary) override { set(game).backFromShop(summary); }

private:
    std::unique_ptr<ScreenSet> set_;
};

/// The screen set of a flow that runs on Fernhollow's screens.
ScreenSet& screensOf(Flow& flow);

}  // namespace games::fernhollow
