#pragma once
/// How one game's flow differs from another's, as values: what its menus' buttons do, which modes it offers and
/// what they ask first, which controller runs each mode, how it pauses, when it asks for adverts, and how it
/// starts. Each game's folder holds one.

#include <functional>
#include <string_view>
#include <vector>

#include "games/core/GameMode.h"
#include "runtime/events/Object.h"

namespace games {

class BaseController;
class Flow;

/// What a button of the menu, its pop-ups and the credits does in the menu controller.
enum class MenuAction {
    MODE_CHOICE,
    CLOSE_MODE_CHOICE,
    CREDITS,
    /// Closes the credits or the settings and shows the menu again.
    BACK_TO_MENU,
    SETTINGS,
    MORE_GAMES,
    QUIT,
    /// Starts the button's mode, asking first whether to continue when the mode says so.
    PLAY,
    NEW_GAME,
    CONTINUE,
    PROMOTION,
};

struct MenuButton {
    std::string_view name;
    MenuAction action;
    GameMode mode = GameMode::STORY;
};

/// When a mode asks whether to continue the saved progress or start a new game.
enum class Question {
    NEVER,
    ALWAYS,
    /// When the record's story step is past the first.
    WHEN_STORY_STARTED,
    /// When the first scene of the map is done in one of its modes.
    WHEN_FIRST_SCENE_DONE,
};

/// What a new game of a mode clears in the record.
enum class NewGameReset { NONE, STORY, ARCADE, MATCH_THREE };

struct ModeEntry {
    GameMode mode;
    /// The controller that runs it.
    std::string_view controller;
    Question ask = Question::NEVER;
    NewGameReset reset = NewGameReset::NONE;
};

using ControllerFactory = std::function<runtime::Ref<BaseController>(Flow& flow)>;

struct ControllerEntry {
    std::string_view name;
    ControllerFactory make;
};

/// The entry that makes a fresh `Controller` under `name`.
template <class Controller> ControllerEntry controllerEntry(std::string_view name)
{
    return ControllerEntry{name,
                           [](Flow& flow) -> runtime::Ref<BaseController> { return runtime::make<Controller>(flow); }};
}

struct FlowTable {
    std::vector<MenuButton> menuButtons;
    std::vector<ModeEntry> modes;
    /// The mode controllers; the menu controller is every game's own.
    std::vector<ControllerEntry> controllers;

    /// The name of the buttons that open the more-games screen.
    std::string_view moreGamesButton;
    /// The store id of the game that the menu's promotion button promotes.
    std::string_view promotedGame;

    /// A pause shows the pause screen; without one the host's pause only stills the clock and the music.
    bool pauseShowsPauseScreen = true;
    /// The host's resume ends the pause by itself (the pause screen closes, the music comes back); otherwise the
    /// player ends it on the pause screen.
    bool hostResumeEndsPause = false;
    /// The pop-up manager closes message pop-ups when their buttons are pressed; otherwise they close themselves.
    bool closesPopupsOnButtons = false;

    /// A scene's end stops the clock; otherwise the summary that follows holds it.
    bool sceneEndStopsTicker = false;
    /// The controller asks for an advert at a scene's end, besides the relay's own request.
    bool sceneEndRequestsAdvert = false;
    /// The relay asks for an advert when a level's time runs out.
    bool advertOnTimeEnd = false;

    bool hasShop = false;
    /// The log line sent to the host after each report of the main menu; none when empty.
    std::string_view mainMenuLog;
    /// The intro follows the splash, and the menu shows only once it is over.
    bool introAfterSplash = false;
};

}  // namespace games
