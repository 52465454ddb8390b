/*
 * Runs the menu as a set of screens swapped by button clicks. A click's name is looked up in the
 * flow table, and the action found opens or closes a screen, asks something of the host, or leads
 * to play. The continue-or-new question is answered by a separate click, so the chosen mode waits
 * in the game's constants between onPlayClick and playGame. At start, the splash and intro run as
 * a chain of callbacks over a menu that is already built.
 */
#include "games/flow/GuiController.h"

#include "games/flow/Flow.h"

namespace games {

GuiController::GuiController(Flow& flow, Start start) : BaseController(flow), start_(start) {}

void GuiController::created()
{
    BaseController::created();
    // Comes before the splash, because startSplash may have to hide the menu made here.
    startMenu();
    if (start_ == Start::WITH_SPLASH) {
        startSplash();
    }
}

void GuiController::startMenu()
{
    menu_ = flow().screens().menu(game());
    // A game without a menu screen still reports the main menu to the host below.
    if (menu_) {
        menu_->holdTicker();
        show(menu_);
    }
    game().host().reportGameState(GameState::MAIN_MENU);
    if (!flow().table().mainMenuLog.empty()) {
        game().host().log(flow().table().mainMenuLog);
    }
}

void GuiController::startSplash()
{
    // Hidden rather than closed, so the end of the intro only has to make it visible again.
    if (flow().table().introAfterSplash && menu_) {
        menu_->setVisible(false);
    }
    splash_ = flow().screens().splash(game());
    if (!splash_) {
        // With no splash there is no fade whose end could start the intro, so it starts here;
        // otherwise the menu would stay hidden.
        if (flow().table().introAfterSplash) {
            startIntro();
        }
        return;
    }
    show(splash_);
    runtime::TweenOptions fade;
    fade.delay = SPLASH_HOLD;
    // The tween holds only a weak reference, so it does not keep a replaced controller alive, and
    // its end then does nothing. With a hold of 4 seconds and a fade of 2, the splash closes 6
    // seconds after it is shown.
    fade.onComplete = [self = weak_from_this()] {
        if (const auto gui = std::static_pointer_cast<GuiController>(self.lock())) {
            close(gui->splash_);
            if (gui->flow().table().introAfterSplash) {
                gui->startIntro();
            }
        }
    };
    game().tweens().to(*splash_, SPLASH_FADE, {.alpha = 0}, std::move(fade));
}

void GuiController::startIntro()
{
    intro_ = flow().screens().intro(game());
    if (!intro_) {
        // Called directly, as no stop event will come; without this the menu hidden by startSplash
        // would never return.
        onIntroOver();
        return;
    }
    // Subscribed before the intro is shown, so that even one that ends at once is heard.
    game().bus().on(CustomEvents::MOVIE_ANIMATION_STOP, this, &GuiController::onIntroOver);
    show(intro_);
}

void GuiController::onIntroOver()
{
    // Dropped at the first stop, so a later movie's end does not come back here.
    game().bus().off(CustomEvents::MOVIE_ANIMATION_STOP, this, &GuiController::onIntroOver);
    close(intro_);
    if (menu_) {
        menu_->setVisible(true);
    }
}

void GuiController::startCredits()
{
    // The menu is closed, not hidden; BACK_TO_MENU makes a new one through startMenu, which also
    // reports the main menu again.
    close(menu_);
    credits_ = flow().screens().credits(game());
    show(credits_);
}

void GuiController::btnClick(const ButtonClick& click)
{
    BaseController::btnClick(click);
    // The first entry with the clicked name wins, so a second entry under the same name would
    // never act. A name not in the table does nothing here.
    for (const MenuButton& button : flow().table().menuButtons) {
        if (button.name == click.name) {
            act(button);
            return;
        }
    }
}

void GuiController::act(const MenuButton& button)
{
    Game& running = game();
    switch (button.action) {
    case MenuAction::MODE_CHOICE:
        gameModeScreen_ = flow().screens().modeChoice(running);
        // Shown with the menu still up, unlike settings and credits, so closing it needs no new
        // menu.
        show(gameModeScreen_);
        break;
    case MenuAction::CLOSE_MODE_CHOICE:
        close(gameModeScreen_);
        break;
    case MenuAction::CREDITS:
        startCredits();
        break;
    case MenuAction::BACK_TO_MENU:
        // One action serves both screens, so both are closed whichever was open.
        close(credits_);
        close(settings_);
        startMenu();
        break;
    case MenuAction::SETTINGS:
        close(menu_);
        settings_ = flow().screens().settings(running);
        show(settings_);
        break;
    case MenuAction::MORE_GAMES:
        running.host().showMoreGames();
        break;
    case MenuAction::QUIT:
        running.host().requestQuit();
        break;
    case MenuAction::PLAY:
        onPlayClick(button.mode);
        break;
    case MenuAction::NEW_GAME:
        playGame(true);
        break;
    case MenuAction::CONTINUE:
        playGame(false);
        break;
    case MenuAction::PROMOTION:
        running.host().openAppPurchasePage(flow().table().promotedGame);
        break;
    }
}

const ModeEntry* GuiController::modeEntry(GameMode mode) const
{
    for (const ModeEntry& entry : flow().table().modes) {
        if (entry.mode == mode) {
            return &entry;
        }
    }
    return nullptr;
}

bool GuiController::asksFirst(const ModeEntry& mode) const
{
    const GameInfo& record = game().gameInfo;
    switch (mode.ask) {
    case Question::ALWAYS:
        return true;
    case Question::WHEN_STORY_STARTED:
        // Step 0 is the first: a record at 0 goes straight into play, one at 3 asks.
        return record.currentSceneNum != 0;
    case Question::WHEN_FIRST_SCENE_DONE:
        return record.checkSceneIsOneComplete(0);
    case Question::NEVER:
        break;
    }
    return false;
}

void GuiController::onPlayClick(GameMode mode)
{
    const ModeEntry* entry = modeEntry(mode);
    if (!entry) {
        return;
    }
    // Set before the question is shown, since playGame reads the mode back from here when the
    // answer is clicked.
    game().constants.gameMode = mode;
    if (asksFirst(*entry)) {
        continueNewGameScreen_ = flow().screens().continueOrNewGame(game());
        show(continueNewGameScreen_);
        return;
    }
    switchTo(entry->controller);
    close(menu_);
}

void GuiController::playGame(bool newGame)
{
    const ModeEntry* entry = modeEntry(game().constants.gameMode);
    if (!entry) {
        return;
    }
    GameInfo& record = game().gameInfo;
    // Continuing skips the resets and plays on with the record as it stands.
    if (newGame) {
        switch (entry->reset) {
        case NewGameReset::STORY:
            record.resetStoryMode();
            break;
        case NewGameReset::ARCADE: {
            // A map once finished at casual or normal keeps expert open through a new game.
            const bool expertOpen = record.isFinishedCasualNormal;
            record.resetArcadeMode();
            record.isFinishedCasualNormal = expertOpen;
            break;
        }
        case NewGameReset::MATCH_THREE:
            record.resetMatchMode();
            break;
        // For such a mode a new game and a continued one start alike.
        case NewGameReset::NONE:
            break;
        }
    }
    switchTo(entry->controller);
    close(menu_);
}

}  // namespace games
