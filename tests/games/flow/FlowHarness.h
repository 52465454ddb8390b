#pragma once
/// A game's flow on a stage for the flow's tests: screens made of real buttons, a host that writes down what it
/// hears, a mode controller that records the clicks it gets, and a table like a game's that each test adjusts.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "games/core/BaseScene.h"
#include "games/core/Button.h"
#include "games/core/GameHarness.h"
#include "games/core/HostLink.h"
#include "games/flow/BaseController.h"
#include "games/flow/ControllerManager.h"
#include "games/flow/Flow.h"
#include "games/flow/GameManager.h"
#include "games/flow/HostRelay.h"

namespace games::testing {

/// A screen that shows one button for each name, side by side.
class FakeScreen : public BaseScene {
public:
    FakeScreen(Game& game, std::string title, ScreenKind kind, std::vector<std::string> buttons)
        : BaseScene(game, AssetList{}), kind_(kind), buttons_(std::move(buttons))
    {
        // The title doubles as the node's name, by which FlowHarness::shown finds the screen.
        setName(std::move(title));
    }

    ScreenKind kind() const override { return kind_; }

protected:
    void created() override
    {
        BaseScene::created();
        double x = 80;
        for (const std::string& name : buttons_) {
            // Buttons are 60 wide and placed 70 apart from x = 80, so the third sits at 220 and a
            // tap on one cannot land on its neighbour.
            auto button = runtime::make<Button>(game(), runtime::Picture::blank(60, 30), true);
            button->setName(name);
            button->setPosition(x, 500);
            // Entered under its name so that FlowHarness::tap can get it back through graphic.
            enter(name, button);
            addChild(button);
            x += 70;
        }
    }

private:
    ScreenKind kind_;
    std::vector<std::string> buttons_;
};

class FakeScreens : public GameScreens {
public:
    // These names are keys of menuButtons in probeTable; a button renamed here must be renamed
    // there too.
    runtime::Ref<BaseScene> menu(Game& game) override { return made(game, "menu", {"0", "2", "1", "3", "4", "promo"}); }
    runtime::Ref<BaseScene> splash(Game& game) override { return made(game, "splash", {}); }
    // Null stands for a game that has no intro, which is the default here.
    runtime::Ref<BaseScene> intro(Game& game) override { return withIntro ? made(game, "intro", {}) : nullptr; }
    runtime::Ref<BaseScene> modeChoice(Game& game) override
    {
        return made(game, "modes", {"StoryMode", "CasualMode", "MatchThreeMode", "onMenu"});
    }
    runtime::Ref<BaseScene> continueOrNewGame(Game& game) override
    {
        return made(game, "question", {"NewGame", "Continue"});
    }
    runtime::Ref<BaseScene> credits(Game& game) override { return made(game, "credits", {"btn_common_menu"}); }
    runtime::Ref<BaseScene> settings(Game& game) override { return made(game, "settings", {}); }
    runtime::Ref<BaseScene> pauseScreen(Game& game) override
    {
        return made(game, "pause", {"windowOnResume", "onMenu"}, ScreenKind::PAUSE_SCREEN);
    }
    runtime::Ref<BaseScene> timeUp(Game& game) override
    {
        return made(game, "timeUp", {"onPlayAgainTime", "onMenu"}, ScreenKind::POPUP);
    }
    runtime::Ref<BaseScene> moreGames(Game& game) override { return made(game, "moreGames", {}); }
    runtime::Ref<BaseScene> shop(Game& game) override { return made(game, "shop", {"onShopBack"}); }
    // The points are ignored; the summary is a popup, unlike the shop, which is a plain screen.
    runtime::Ref<BaseScene> pointSummary(Game& game, int) override
    {
        return made(game, "summary", {"onShop", "onMenu"}, ScreenKind::POPUP);
    }
    void recordLoaded(Game&) override { ++recordsLoaded; }
    void startPromotion(Game&) override
    {
        // Counted before the hook runs, so a hook that reads the counter already sees this start.
        ++promotionStarts;
        if (onPromotionStart) {
            onPromotionStart();
        }
    }
    // A null summary is written down as "none", so a return with no summary to go back to can be
    // told apart.
    void backFromShop(Game&, BaseScene* summary) override { backTo.push_back(summary ? summary->name() : "none"); }

    /// Every screen made so far, in order.
    std::vector<runtime::Ref<BaseScene>> screens;
    bool withIntro = false;
    int recordsLoaded = 0;
    int promotionStarts = 0;
    std::function<void()> onPromotionStart;
    std::vector<std::string> backTo;

private:
    runtime::Ref<BaseScene> made(Game& game, const char* title, std::initializer_list<std::string> buttons,
                                 ScreenKind kind = ScreenKind::SCREEN)
    {
        auto screen = runtime::make<FakeScreen>(game, title, kind, std::vector<std::string>(buttons));
        // Keeping a reference lets a test look at a screen even after the flow has taken it off
        // the stage.
        screens.push_back(screen);
        return screen;
    }
};

class RecordingHost : public HostLink {
public:
    // Everything the host hears goes into one list, so a test can check the order of states,
    // adverts and log lines against each other.
    void reportGameState(GameState state) override { heard.push_back("state " + nameOf(state)); }
    void show3rdPartyAd() override { heard.emplace_back("advert"); }
    void showMoreGames() override { heard.emplace_back("more games"); }
    void requestQuit() override { heard.emplace_back("quit"); }
    void openAppPurchasePage(std::string_view id) override { heard.push_back("store " + std::string(id)); }
    void log(std::string_view text) override { heard.push_back("log " + std::string(text)); }
    void logProblem(std::string_view text) override { heard.push_back("problem " + std::string(text)); }

    // Compares whole lines: count("state playing") finds that report, while count("state") finds
    // nothing.
    int count(const std::string& line) const { return static_cast<int>(std::count(heard.begin(), heard.end(), line)); }

    std::vector<std::string> heard;

private:
    static std::string nameOf(GameState state)
    {
        switch (state) {
        case GameState::MAIN_MENU:
            return "main_menu";
        case GameState::LEVEL_SELECT:
            return "level_select";
        case GameState::PLAYING:
            return "playing";
        case GameState::LEVEL_END:
            return "level_end";
        case GameState::GAME_END:
            return "game_end";
        }
        // Reached by a value that none of the cases names.
        return "?";
    }
};

/// A mode controller that starts a timed scene at once, shows the summary at its end, and writes down the clicks
/// it hears.
class ProbeController : public BaseController {
public:
    explicit ProbeController(Flow& flow) : BaseController(flow) {}

    std::vector<std::string> heard;
    /// The scene index of every level started.
    std::vector<std::uint32_t> started;

protected:
    void created() override
    {
        BaseController::created();
        // Scene 0 starts as soon as the controller is created, so picking a mode in a test leads
        // straight to a room.
        startHoScene(0);
    }

    void startHoScene(std::uint32_t scene) override
    {
        // The base class goes first, then the start is written down, the room is shown and the
        // clock is started.
        BaseController::startHoScene(scene);
        started.push_back(scene);
        currentScene_ = runtime::make<FakeScreen>(game(), "room", ScreenKind::SCREEN,
                                                  std::vector<std::string>{"onMenu", "onPause", "more_btn"});
        show(currentScene_);
        game().ticker().startTime();
    }

    void btnClick(const ButtonClick& click) override
    {
        // The base handles the click before it is noted, so `heard` gets the name after any
        // screens have changed.
        BaseController::btnClick(click);
        heard.push_back(click.name);
    }

    void onSceneFinished(runtime::Event& event) override
    {
        BaseController::onSceneFinished(event);
        // The base handles the end of the scene before the summary is asked for.
        showPointSummary(SUMMARY_POINTS);
    }

private:
    static constexpr int SUMMARY_POINTS = 100;
};

/// A table like Ashgrove's: a mode choice, a story that asks once started, a casual map that never asks, and a
/// match-three that always asks; each runs the probe.
inline FlowTable probeTable()
{
    FlowTable table;
    // The mode choice, the question and the credits take their actions from this one list as well,
    // so a name has a single meaning on all of them.
    table.menuButtons = {
        {"0", MenuAction::MODE_CHOICE},
        {"2", MenuAction::CREDITS},
        {"1", MenuAction::SETTINGS},
        {"3", MenuAction::MORE_GAMES},
        {"4", MenuAction::QUIT},
        {"promo", MenuAction::PROMOTION},
        {"btn_common_menu", MenuAction::BACK_TO_MENU},
        {"StoryMode", MenuAction::PLAY, GameMode::STORY},
        {"CasualMode", MenuAction::PLAY, GameMode::ARCADE},
        {"MatchThreeMode", MenuAction::PLAY, GameMode::MATCH_THREE},
        {"NewGame", MenuAction::NEW_GAME},
        {"Continue", MenuAction::CONTINUE},
    };
    // The controller names here must match the keys of table.controllers below, where the one
    // probe factory serves all three.
    table.modes = {
        {GameMode::STORY, "StoryModeController", Question::WHEN_STORY_STARTED, NewGameReset::STORY},
        {GameMode::ARCADE, "ArcadeModeController", Question::WHEN_FIRST_SCENE_DONE, NewGameReset::ARCADE},
        {GameMode::MATCH_THREE, "MatchModeController", Question::ALWAYS, NewGameReset::MATCH_THREE},
    };
    // The return type is spelled out so that the lambda yields a reference to the base class, as
    // the table's factories do.
    auto probe = [](Flow& flow) -> runtime::Ref<BaseController> { return runtime::make<ProbeController>(flow); };
    table.controllers = {
        {"StoryModeController", probe}, {"ArcadeModeController", probe}, {"MatchModeController", probe}};
    // The button of this name is on the probe's room, not on the menu.
    table.moreGamesButton = "more_btn";
    table.promotedGame = "com.example.other";
    table.closesPopupsOnButtons = true;
    table.sceneEndStopsTicker = true;
    table.hasShop = true;
    return table;
}

class FlowHarness {
public:
    // Pass false for `started` to set up the screens first, for example withIntro, and then call
    // flow.start() from the test.
    explicit FlowHarness(FlowTable table = probeTable(), bool started = true)
        : flowTable(std::move(table)), harness(smallTable(), moduleWithSounds(), &host)
    {
        if (started) {
            flow.start();
        }
    }

    Game& game() const { return *harness.game; }
    BaseController* controller() const { return flow.controllers()->currentController(); }
    // Null when no controller is running or when the current one is not a probe.
    ProbeController* probe() const { return dynamic_cast<ProbeController*>(controller()); }

    /// The screens of that title on the game's root now.
    std::vector<BaseScene*> shown(const std::string& title) const
    {
        std::vector<BaseScene*> found;
        // Looks at the root's direct children alone and keeps their order, so the last match is
        // the topmost.
        for (const auto& child : harness.game->root().children()) {
            if (child->name() == title) {
                found.push_back(dynamic_cast<BaseScene*>(child.get()));
            }
        }
        return found;
    }
    BaseScene* one(const std::string& title) const
    {
        const auto found = shown(title);
        // A wrong count marks the test failed but lets it go on: null comes back for none, and the
        // first match for several.
        EXPECT_EQ(found.size(), 1U) << title;
        return found.empty() ? nullptr : found.front();
    }
    /// Taps the button of that name on the topmost screen of that title.
    void tap(const std::string& title, const std::string& button)
    {
        const auto found = shown(title);
        // ASSERT leaves this helper and not the calling test, so the test's next lines still run
        // after a failed tap.
        ASSERT_FALSE(found.empty()) << "no " << title << " is shown";
        auto* control = found.back()->graphic(button);
        ASSERT_NE(control, nullptr) << title << " has no " << button;
        harness.tap(*control);
    }

    // The order of these members matters. The harness is given the host's address, and the flow
    // takes the game, the table and the screens, so each must be declared after what it uses.
    // Destruction runs the other way, and the flow goes first.
    RecordingHost host;
    FakeScreens screens;
    FlowTable flowTable;
    GameHarness harness;
    Flow flow{*harness.game, flowTable, screens};
};

}  // namespace games::testing
