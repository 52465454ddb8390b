#pragma once
/// What every screen of one load of a game shares: the game, its screens table, and the heroine where the game has
/// one. The game's entry makes one at each load and hands it to every screen it builds.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "games/core/AssetList.h"
#include "games/core/BaseScene.h"
#include "games/core/DifficultLevel.h"
#include "games/screens/ScreensTable.h"
#include "runtime/events/Object.h"
#include "runtime/modules/PicturesAhead.h"

namespace games {

class Game;
class MainItem;

class ScreenSet {
public:
    /// Where a module keeps the layouts of its screens.
    static constexpr std::string_view LAYOUTS = "layouts/screens/";

    /// `game` and `table` must outlive the set.
    ScreenSet(Game& game, const ScreensTable& table);
    ~ScreenSet();
    ScreenSet(const ScreenSet&) = delete;
    ScreenSet& operator=(const ScreenSet&) = delete;

    Game& game() const { return game_; }
    const ScreensTable& table() const { return table_; }

    /// The layout "layouts/screens/NAME.xml" of the game's module, checked.
    AssetList layout(std::string_view name) const;

    /// The progress record is in place: the heroine is made and puts on the saved look, or her first one when the
    /// record is new. Until then, and in a game without her, there is none.
    void recordLoaded();
    MainItem* avatar() const { return avatar_.get(); }

    /// The difficulty in play.
    DifficultLevel difficulty() const;

    /// The screens, new at each call, for the controllers to show; a screen the game does not have is null.
    runtime::Ref<BaseScene> menu();
    runtime::Ref<BaseScene> splash();
    runtime::Ref<BaseScene> intro();
    runtime::Ref<BaseScene> modeChoice();
    runtime::Ref<BaseScene> continueOrNewGame();
    runtime::Ref<BaseScene> difficultyChoice();
    runtime::Ref<BaseScene> credits();
    runtime::Ref<BaseScene> settings();
    runtime::Ref<BaseScene> pauseScreen();
    runtime::Ref<BaseScene> timeUp();
    runtime::Ref<BaseScene> winScreen();
    runtime::Ref<BaseScene> shop();
    runtime::Ref<BaseScene> pointSummary(int points, std::uint32_t sceneNum = 0);
    runtime::Ref<BaseScene> storyMap();
    /// The free-play map, its badges set from the record.
    runtime::Ref<BaseScene> sceneMap();
    runtime::Ref<BaseScene> modeSelect(std::size_t scene);
    runtime::Ref<BaseScene> cutScene();
    runtime::Ref<BaseScene> endScreen();
    runtime::Ref<BaseScene> shortMessage(int number);
    /// The message box of a game that writes its messages so, in one of its layouts.
    runtime::Ref<BaseScene> messageBox(std::string firstText, std::string secondText, bool tutorial = false,
                                       std::uint32_t layout = 0, bool clickable = true);

    /// Ready the pictures of a screen about to come while the effect before it still runs, so that the frame
    /// that brings it only takes ready pixels; `into` keeps them until the screen is shown.
    void readyWinScreen(runtime::PicturesAhead& into) const;
    void readyPointSummary(runtime::PicturesAhead& into) const;
    void readySceneMap(runtime::PicturesAhead& into) const;

    /// The shop has closed over `summary`: the heroine goes back to it, and it shows the lowered score.
    void backFromShop(BaseScene* summary);

private:
    /// Whether the game's module has the layout of that name: a game without a screen has no layout for it.
    bool has(std::string_view layoutName) const;
    void ready(std::string_view layoutName, runtime::PicturesAhead& into) const;
    template <class T, class... Args> runtime::Ref<BaseScene> made(std::string_view layoutName, Args&&... args);

    Game& game_;
    const ScreensTable& table_;
    runtime::Ref<MainItem> avatar_;
};

}  // namespace games
