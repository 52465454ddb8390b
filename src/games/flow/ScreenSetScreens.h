#pragma once
/// Hands the flow a game's screens: the game's `ScreenSet`, made on first use for the game of this load, answers
/// every screen that the flow asks for. A screen that the game's module has no layout for comes back null, and the
/// flow goes on without it.

#include <memory>

#include "games/flow/GameScreens.h"
#include "games/promotion/GamePromotion.h"
#include "games/screens/ScreenSet.h"

namespace games {

class ScreenSetScreens : public GameScreens {
public:
    /// `table` must outlive the screens.
    explicit ScreenSetScreens(const ScreensTable& table) : table_(table) {}

    runtime::Ref<BaseScene> menu(Game& game) override { return set(game).menu(); }
    runtime::Ref<BaseScene> splash(Game& game) override { return set(game).splash(); }
    runtime::Ref<BaseScene> intro(Game& game) override { return set(game).intro(); }
    runtime::Ref<BaseScene> modeChoice(Game& game) override { return set(game).modeChoice(); }
    runtime::Ref<BaseScene> continueOrNewGame(Game& game) override { return set(game).continueOrNewGame(); }
    runtime::Ref<BaseScene> credits(Game& game) override { return set(game).credits(); }
    runtime::Ref<BaseScene> settings(Game& game) override { return set(game).settings(); }
    runtime::Ref<BaseScene> pauseScreen(Game& game) override { return set(game).pauseScreen(); }
    runtime::Ref<BaseScene> timeUp(Game& game) override { return set(game).timeUp(); }
    /// The game's promotion screen; a strip needs the run's network, and a run without one offers none.
    runtime::Ref<BaseScene> moreGames(Game& game) override;
    runtime::Ref<BaseScene> storyEndPromotion(Game& game) override;
    void startPromotion(Game& game) override { promotion(game).start(); }
    runtime::Ref<BaseScene> shop(Game& game) override { return set(game).shop(); }
    runtime::Ref<BaseScene> pointSummary(Game& game, int points) override { return set(game).pointSummary(points); }

    void recordLoaded(Game& game) override { set(game).recordLoaded(); }
    void backFromShop(Game& game, BaseScene* summary) override { set(game).backFromShop(summary); }

    ScreenSet* screenSet(Game& game) override { return &set(game); }

private:
    ScreenSet& set(Game& game);
    GamePromotion& promotion(Game& game);

    const ScreensTable& table_;
    std::unique_ptr<ScreenSet> set_;
    /// Goes before the set whose screens it makes.
    std::unique_ptr<GamePromotion> promotion_;
};

}  // namespace games
