#pragma once
/// The screens that the flow shows, made for it by the game: the menu and its pop-ups, the pause screen, the
/// time-up pop-up, the more-games screen, the shop and the level summary. Each game's screens come from its own
/// implementation; a screen that a game does not have is null, and the flow goes on without it.

#include "games/core/BaseScene.h"

namespace games {

class Game;
class GameInfo;
class ScreenSet;

class GameScreens {
public:
    virtual ~GameScreens() = default;

    virtual runtime::Ref<BaseScene> menu(Game& game) = 0;
    virtual runtime::Ref<BaseScene> splash(Game& game) = 0;
    /// The intro that plays after the splash; it posts "movie_animation_stop" when it is over.
    virtual runtime::Ref<BaseScene> intro(Game& game) = 0;
    virtual runtime::Ref<BaseScene> modeChoice(Game& game) = 0;
    virtual runtime::Ref<BaseScene> continueOrNewGame(Game& game) = 0;
    virtual runtime::Ref<BaseScene> credits(Game& game) = 0;
    virtual runtime::Ref<BaseScene> settings(Game& game) = 0;
    virtual runtime::Ref<BaseScene> pauseScreen(Game& game) = 0;
    virtual runtime::Ref<BaseScene> timeUp(Game& game) = 0;
    virtual runtime::Ref<BaseScene> moreGames(Game& game) = 0;
    /// The promotion shown once the story is over, which closes into the menu.
    virtual runtime::Ref<BaseScene> storyEndPromotion(Game& game) { return moreGames(game); }
    /// The game has come onto the stage: a game whose promotion keeps a model starts it now, once.
    virtual void startPromotion(Game&) {}
    virtual runtime::Ref<BaseScene> shop(Game& game) = 0;
    virtual runtime::Ref<BaseScene> pointSummary(Game& game, int points) = 0;

    /// The record is in place: the avatar puts on its saved look, or its first one on a first start.
    virtual void recordLoaded(Game& game) = 0;
    /// The shop has closed over `summary`, the level summary shown last (null when there is none).
    virtual void backFromShop(Game& game, BaseScene* summary) = 0;

    /// The set the screens come from, from which rounds make their tips and tutorials; null when there is none.
    virtual ScreenSet* screenSet(Game&) { return nullptr; }
};

}  // namespace games
