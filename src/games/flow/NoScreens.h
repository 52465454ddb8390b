#pragma once
/// The screens of a game that has none of its own yet: every screen is null, so the flow runs (its menu
/// controller reports the menu, pauses still the clock) with nothing to show.

#include "games/flow/GameScreens.h"

namespace games {

class NoScreens : public GameScreens {
public:
    runtime::Ref<BaseScene> menu(Game&) override { return nullptr; }
    runtime::Ref<BaseScene> splash(Game&) override { return nullptr; }
    runtime::Ref<BaseScene> intro(Game&) override { return nullptr; }
    runtime::Ref<BaseScene> modeChoice(Game&) override { return nullptr; }
    runtime::Ref<BaseScene> continueOrNewGame(Game&) override { return nullptr; }
    runtime::Ref<BaseScene> credits(Game&) override { return nullptr; }
    runtime::Ref<BaseScene> settings(Game&) override { return nullptr; }
    runtime::Ref<BaseScene> pauseScreen(Game&) override { return nullptr; }
    runtime::Ref<BaseScene> timeUp(Game&) override { return nullptr; }
    runtime::Ref<BaseScene> moreGames(Game&) override { return nullptr; }
    runtime::Ref<BaseScene> shop(Game&) override { return nullptr; }
    runtime::Ref<BaseScene> pointSummary(Game&, int) override { return nullptr; }
    void recordLoaded(Game&) override {}
    void backFromShop(Game&, BaseScene*) override {}
};

}  // namespace games
