/*
 * Follows the player from the splash and the menu into the modes, the credits and the settings,
 * and checks which screens stand, which controller is in charge and what the host is told. Taps
 * name a screen and one of its buttons, and the click travels over the game's bus to the current
 * controller, which changes screens or hands the flow to another controller. The host's counts add
 * up over a whole flow, so a second `main_menu` means the menu was entered again. The probe stands
 * in for a mode's controller and notes the clicks it hears.
 */
#include <gtest/gtest.h>

#include "games/flow/FlowHarness.h"
#include "games/flow/GuiController.h"

namespace games {
namespace {

using testing::FlowHarness;

TEST(MenuFlow, StartsAtTheMenuUnderTheSplashThatFadesAfterFourSeconds)
{
    FlowHarness flow;
    // The harness has already started the flow when its constructor returns, so the first report
    // is in before any time passes.
    EXPECT_EQ(flow.host.count("state main_menu"), 1);
    BaseScene* menu = flow.one("menu");
    BaseScene* splash = flow.one("splash");
    EXPECT_TRUE(menu->holdsTicker());
    // A higher child index is drawn later, so the splash covers the menu.
    EXPECT_GT(flow.game().root().childIndex(*splash), flow.game().root().childIndex(*menu));

    // At 4000 ms the splash is still opaque, at 5000 it is partly faded, and by 6100 it is gone.
    // Other tests advance 6100 to get past it.
    flow.harness.advance(4000);
    EXPECT_EQ(splash->alpha(), 1);
    flow.harness.advance(1000);
    EXPECT_GT(splash->alpha(), 0);
    EXPECT_LT(splash->alpha(), 1);
    flow.harness.advance(1100);
    EXPECT_TRUE(flow.shown("splash").empty());
    EXPECT_TRUE(splash->destroyed());
    EXPECT_EQ(flow.host.count("state main_menu"), 1);
}

TEST(MenuFlow, AGameWithAnIntroShowsTheMenuOnlyOnceTheIntroIsOver)
{
    FlowTable table = testing::probeTable();
    table.introAfterSplash = true;
    // `false` leaves the start to the test, since the intro has to be switched on before the flow
    // begins.
    FlowHarness flow(table, false);
    flow.screens.withIntro = true;
    flow.flow.start();
    // The state is reported when the menu is made, even though it stays hidden until the intro
    // ends.
    EXPECT_EQ(flow.host.count("state main_menu"), 1);
    EXPECT_FALSE(flow.one("menu")->visible());
    flow.harness.advance(6100);
    ASSERT_NE(flow.one("intro"), nullptr);
    EXPECT_FALSE(flow.one("menu")->visible());

    // The end of the intro arrives as a bus event; that one event both removes the intro and
    // reveals the menu made at the start.
    flow.game().bus().post(CustomEvents::MOVIE_ANIMATION_STOP);
    EXPECT_TRUE(flow.shown("intro").empty());
    EXPECT_TRUE(flow.one("menu")->visible());
}

TEST(MenuFlow, AModeHandsTheFlowToItsControllerWhichNeverHearsTheClickThatMadeIt)
{
    FlowHarness flow;
    BaseScene* menu = flow.one("menu");
    flow.tap("menu", "0");
    BaseScene* modes = flow.one("modes");
    flow.tap("modes", "CasualMode");

    ASSERT_NE(flow.probe(), nullptr);
    // The controller changes while the mode's click is still being handled. If the new controller
    // received that same click, it would act on a button that belongs to a screen already closed.
    EXPECT_TRUE(flow.probe()->heard.empty());
    EXPECT_EQ(flow.game().constants.gameMode, GameMode::ARCADE);
    EXPECT_TRUE(menu->destroyed());
    EXPECT_TRUE(modes->destroyed());
    EXPECT_TRUE(flow.shown("menu").empty());
    EXPECT_EQ(flow.host.count("state playing"), 1);
    EXPECT_TRUE(flow.game().ticker().running());

    flow.tap("room", "onMenu");
    EXPECT_TRUE(flow.probe() == nullptr);
    EXPECT_TRUE(flow.game().ticker().isStop());
    EXPECT_TRUE(flow.shown("room").empty());
    EXPECT_NE(flow.one("menu"), nullptr);
    // The splash belongs to the start of the flow; coming back to the menu does not show it again.
    EXPECT_TRUE(flow.shown("splash").empty());
    EXPECT_EQ(flow.host.count("state main_menu"), 2);
}

TEST(MenuFlow, TheMenuButtonOfTheModeChoiceGivesOneMenuAndOneReport)
{
    FlowHarness flow;
    flow.harness.advance(6100);
    flow.tap("menu", "0");
    flow.tap("modes", "onMenu");
    EXPECT_EQ(flow.shown("menu").size(), 1U);
    EXPECT_TRUE(flow.shown("modes").empty());
    EXPECT_EQ(flow.host.count("state main_menu"), 2);
    EXPECT_EQ(flow.game().layers().numChildren(), 2);

    // A listener left over from the first visit would answer this tap too and open a second mode
    // choice.
    flow.tap("menu", "0");
    EXPECT_EQ(flow.shown("modes").size(), 1U);
}

TEST(MenuFlow, ModesAskWhetherToContinueAsTheirTableSays)
{
    struct Case {
        const char* mode;
        bool storyStarted;
        bool firstSceneDone;
        bool asks;
    };
    // Story mode looks at the current scene number and casual mode at the first scene's
    // `hoType[1]`, each ignoring the other's sign. In the first case the scene number is 0 and
    // `hoType[1]` is 1, so story mode starts without asking. Match-three asks here with both signs
    // off.
    for (const Case& test : {Case{"StoryMode", false, true, false}, Case{"StoryMode", true, false, true},
                             Case{"CasualMode", true, false, false}, Case{"CasualMode", false, true, true},
                             Case{"MatchThreeMode", false, false, true}}) {
        // A fresh flow for each case keeps the record of one case from deciding the next.
        FlowHarness flow;
        flow.game().gameInfo.currentSceneNum = test.storyStarted ? 3 : 0;
        flow.game().gameInfo.sceneInfo[0].hoType[1] = test.firstSceneDone ? 1 : 0;
        flow.tap("menu", "0");
        flow.tap("modes", test.mode);
        EXPECT_EQ(!flow.shown("question").empty(), test.asks) << test.mode;
        // The question comes instead of the controller: while it is open no mode has started, and
        // without it the mode starts at once.
        EXPECT_EQ(flow.probe() == nullptr, test.asks) << test.mode;
    }
}

TEST(MenuFlow, ANewGameResetsItsModeAndAnArcadeOnceFinishedKeepsExpertOpen)
{
    FlowHarness flow;
    GameInfo& record = flow.game().gameInfo;
    // The 1 at index 1 is what makes casual mode ask; without it there would be no question to tap
    // below.
    record.sceneInfo[0].hoType = {1, 1, 1, 1};
    record.sceneInfo[2].isEnable = true;
    record.difficultLevel = DifficultLevel::NORMAL;
    record.isFinishedCasualNormal = true;
    record.matchThreeCount = 5;
    flow.tap("menu", "0");
    flow.tap("modes", "CasualMode");
    flow.tap("question", "NewGame");

    ASSERT_NE(flow.probe(), nullptr);
    // A new game clears the scenes' progress, closes the later scene and puts the difficulty back
    // to casual. The finished flag survives, and so does the match-three count, which belongs to
    // another mode.
    EXPECT_TRUE(record.sceneInfo[0].isEnable);
    EXPECT_EQ(record.sceneInfo[0].hoType, (std::vector<std::uint32_t>{0, 0, 0, 0}));
    EXPECT_FALSE(record.sceneInfo[2].isEnable);
    EXPECT_EQ(record.difficultLevel, DifficultLevel::CASUAL);
    EXPECT_TRUE(record.isFinishedCasualNormal);
    EXPECT_EQ(record.matchThreeCount, 5U);
    EXPECT_TRUE(flow.shown("question").empty());

    // The counterpart: continuing leaves the saved count at 5 and still starts the mode.
    FlowHarness kept;
    kept.game().gameInfo.matchThreeCount = 5;
    kept.tap("menu", "0");
    kept.tap("modes", "MatchThreeMode");
    kept.tap("question", "Continue");
    EXPECT_EQ(kept.game().gameInfo.matchThreeCount, 5U);
    ASSERT_NE(kept.probe(), nullptr);
}

TEST(MenuFlow, CreditsCloseWhenTheyLeadBackToTheMenu)
{
    FlowHarness flow;
    flow.tap("menu", "2");
    EXPECT_TRUE(flow.shown("menu").empty());
    BaseScene* credits = flow.one("credits");
    flow.tap("credits", "btn_common_menu");
    EXPECT_TRUE(credits->destroyed());
    EXPECT_TRUE(flow.shown("credits").empty());
    EXPECT_NE(flow.one("menu"), nullptr);
    EXPECT_EQ(flow.host.count("state main_menu"), 2);
}

TEST(MenuFlow, TheHostHearsTheMenusRequests)
{
    FlowHarness flow;
    // These three requests only go out to the host and leave the menu open, which is why they can
    // follow one another. The settings button after them does replace the menu.
    flow.tap("menu", "3");
    flow.tap("menu", "promo");
    flow.tap("menu", "4");
    EXPECT_EQ(flow.host.count("more games"), 1);
    EXPECT_EQ(flow.host.count("store com.example.other"), 1);
    EXPECT_EQ(flow.host.count("quit"), 1);
    flow.tap("menu", "1");
    EXPECT_TRUE(flow.shown("menu").empty());
    EXPECT_NE(flow.one("settings"), nullptr);
}

TEST(MenuFlow, ANameThatNoControllerAnswersToLeavesTheFlowWhereItIs)
{
    FlowHarness flow;
    BaseController* menuController = flow.controller();
    postData(flow.game().bus(), CustomEvents::CHANGE_CONTROLLER, std::string("NoSuchController"));
    // Comparing the pointers shows that the old controller was kept, not torn down and made anew.
    EXPECT_EQ(flow.controller(), menuController);
    EXPECT_NE(flow.one("menu"), nullptr);
    // Stops the test here when nothing was logged, because `back()` on an empty container is
    // undefined.
    ASSERT_FALSE(flow.harness.logged.empty());
    EXPECT_NE(flow.harness.logged.back().find("NoSuchController"), std::string::npos);
}

}  // namespace
}  // namespace games
