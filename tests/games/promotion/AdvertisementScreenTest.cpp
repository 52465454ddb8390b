// Ashgrove's promotion pop-up on the game's real module: its strip from the packaged and from the server's
// configuration, what taps do, the clock, and what closing leaves behind.

#include <gtest/gtest.h>

#include "games/core/Game.h"
#include "games/promotion/AdVerroNativeButton.h"
#include "games/promotion/AdVerroSlot.h"
#include "games/promotion/AdVerroSlotsContainerX2.h"
#include "games/promotion/AdvertisementScreen.h"
#include "games/promotion/PromotionGame.h"
#include "games/promotion/PromotionServer.h"

namespace games::testing {
namespace {

// The game is shared by all steps of a test, while each test makes its own PromotionServer,
// because what is packaged or served differs between them.
class AdvertisementScreenTest : public ::testing::Test {
protected:
    PromotionGame ashgrove{Which::ASHGROVE};

    // The world must have made its model first, since the screen is built on *world.adVerro. The
    // returned reference keeps the screen readable after it has closed, which is how the tests can
    // still ask destroyed().
    runtime::Ref<AdvertisementScreen> open(PromotionServer& world, bool returnToMenu = false)
    {
        auto screen = runtime::make<AdvertisementScreen>(*ashgrove.screens, *world.adVerro, returnToMenu);
        ashgrove.game->root().addChild(screen);
        return screen;
    }
    /// Turns the network and the game until the strip shows every slot it has.
    bool stripShown(PromotionServer& world, AdvertisementScreen& screen)
    {
        return world.turnUntil(
            [&] {
                // The strip is null until the configuration has come, and each slot is built in
                // its own time after the strip, so all three conditions are needed before a tap or
                // a shot.
                auto* strip = screen.strip();
                return strip && strip->built() &&
                       std::all_of(strip->slots().begin(), strip->slots().end(),
                                   [](const auto& s) { return s->built(); });
            },
            [&] { ashgrove.frame(); });
    }
};

TEST_F(AdvertisementScreenTest, ThePackagedStripShowsGreyPlaysAndOnlyTapsOutsideItClose)
{
    PromotionServer world(packageFolder());
    world.make(Connection::OFFLINE, "com.glimmerhall.hall");
    auto& ticker = ashgrove.game->ticker();
    ticker.startTime();
    // Stands in for a pause screen that was open before the pop-up. The clock runs only when no
    // hold is left, so closing the pop-up must release its own hold and leave this one.
    PauseHold pauseScreen = ticker.hold();

    auto screen = open(world);
    ASSERT_TRUE(stripShown(world, *screen));
    auto& strip = *screen->strip();
    ASSERT_EQ(strip.slots().size(), 3u) << "the hall leaves itself out of its own strip";
    EXPECT_EQ(strip.slots()[0]->currentData()->gameTitle(), "Fernhollow");
    EXPECT_EQ(screen->openerCount(), 3u);
    EXPECT_TRUE(strip.rightArrow()->visible());
    ashgrove.frame();
    ashgrove.shot("promotion_packaged");

    AdVerroNativeButton& play = *strip.slots()[0]->playNowButton();
    // The button is shown but disabled, and the tap that follows must neither open a page nor fall
    // through and close the screen.
    EXPECT_FALSE(play.enabled());
    ashgrove.tap(play);
    ashgrove.tap(*strip.rightArrow());
    // An empty place of the view, between the first slot's Play button and the second slot's picture.
    const auto empty = strip.view()->localToGlobal({AdVerroSlot::SLOT_WIDTH - 10, 150});
    ashgrove.tap(empty.x, empty.y);
    EXPECT_FALSE(screen->destroyed()) << "taps on the strip are the strip's";
    EXPECT_TRUE(ashgrove.host.pages.empty()) << "offline, Play does nothing";

    // This point lies above the strip, so the screen itself gets the tap.
    ashgrove.tap(512, 250);
    EXPECT_TRUE(screen->destroyed());
    EXPECT_EQ(screen->parent(), nullptr);
    EXPECT_TRUE(ticker.isPause()) << "the pause screen beneath still holds the clock";
    // Released before the second opening so that the pause seen there can come only from the new
    // screen's own hold.
    pauseScreen.release();
    EXPECT_FALSE(ticker.isPause());

    // The platform is already loaded in the world's model, so the strip exists as soon as the
    // screen is made, without a turn.
    auto second = open(world);
    EXPECT_TRUE(second->strip() && second->strip()->built()) << "a second opening builds at once from memory";
    EXPECT_TRUE(ticker.isPause());
    ashgrove.tap(512, 250);
    EXPECT_FALSE(ticker.isPause()) << "the clock it held goes on";
    EXPECT_TRUE(ashgrove.heard.empty()) << "opened with no arguments it posts nothing";
}

TEST_F(AdvertisementScreenTest, FromTheServerPlayOpensEachShownGamesPageThroughTheHost)
{
    PromotionServer world;
    // Gives an entry a picture name that the package really has, since a slot is only built once
    // its pictures have come.
    auto pictured = [](const char* title, const char* picture, const std::string& url, int active = 0) {
        auto made = entry(title, url, active);
        made["gameGraphicName"] = picture;
        return made;
    };
    const nlohmann::json value = configuration(
        "SorvaniGoogle", {pictured("Fernhollow", "fernhollow.png", "com.glimmerhall.fernhollow"),
                          pictured("Hidden", "ashgrove.png", "com.example.hidden", 1),
                          pictured("Briarstone", "briarstone.png", "market://details?id=com.glimmerhall.briarstone"),
                          pictured("Ashgrove", "ashgrove.png", "https://games.glimmerhall.example/web")});
    world.serve("AdVerroConfiguration.json", value.dump());
    // The server also hands out the packaged pictures that this configuration names; without them
    // the strip would never be fully shown.
    world.servePackaged(packageFolder(), value);
    world.make(Connection::ONLINE);

    auto screen = open(world);
    EXPECT_EQ(screen->strip(), nullptr) << "the configuration is yet to come";
    ASSERT_TRUE(stripShown(world, *screen));
    auto& strip = *screen->strip();
    // Four games are configured and "Hidden" is switched off, so there are three slots but four
    // openers. Slot 1 is Briarstone, whose opener is number 2, so an opener picked by slot number
    // would open the hidden game.
    ASSERT_EQ(strip.slots().size(), 3u);
    EXPECT_EQ(screen->openerCount(), 4u) << "one opener for every game, shown or hidden";
    ashgrove.frame();
    ashgrove.shot("promotion_server");

    ashgrove.tap(*strip.slots()[0]->playNowButton());
    ashgrove.tap(*strip.slots()[1]->playNowButton());
    // A second tap on the same button opens the page again, so an opener is not used up by its
    // first tap.
    ashgrove.tap(*strip.slots()[1]->playNowButton());
    EXPECT_EQ(ashgrove.host.pages,
              (std::vector<std::string>{"com.glimmerhall.fernhollow", "market://details?id=com.glimmerhall.briarstone",
                                        "market://details?id=com.glimmerhall.briarstone"}))
        << "a hidden game between them does not shift the openers; a store link goes as it is";
    // Moves the strip left by one slot, which brings the third slot to where the second was, so
    // that its button can be tapped.
    strip.changeSlot(-AdVerroSlot::SLOT_WIDTH);
    ashgrove.tap(*strip.slots()[2]->playNowButton());
    // The https link goes to the browser, while the package name and the store link went to the
    // host, whose count therefore stays at 3.
    EXPECT_EQ(world.browser.opened(), (std::vector<std::string>{"https://games.glimmerhall.example/web"}));
    EXPECT_EQ(ashgrove.host.pages.size(), 3u);
    EXPECT_FALSE(screen->destroyed());
}

TEST_F(AdvertisementScreenTest, ABrokenConfigurationShowsNoStripAndStillCloses)
{
    PromotionServer world;
    // The server does answer here, but with a page that is not JSON, and this is told as a load
    // that failed.
    world.serve("AdVerroConfiguration.json", "<html>maintenance</html>");
    world.make(Connection::ONLINE);
    auto screen = open(world);
    ASSERT_TRUE(world.turnUntil([&] { return world.told("Can't load AdVerroConfiguration.json"); }));
    EXPECT_EQ(screen->strip(), nullptr);
    // With no strip there is nothing to take the tap, so it closes the screen.
    ashgrove.tap(512, 500);
    EXPECT_TRUE(screen->destroyed());
}

TEST_F(AdvertisementScreenTest, ClosingLeavesNoWaitNoLoadAndReturnsToTheMenuWhenAsked)
{
    PromotionServer world;
    const nlohmann::json value =
        configuration("SorvaniGoogle", {entry("a", "com.example.a"), entry("b", "com.example.b")});
    world.serve("AdVerroConfiguration.json", value.dump());
    world.picturesOf("SorvaniGoogle", value);
    world.make(Connection::ONLINE);

    auto waiting = open(world, true);
    EXPECT_EQ(world.adVerro->onInitComplete.listenerCount(), 1u);
    // Closes the screen before the world has turned, while the configuration is still on its way.
    // The listener must go at that moment, or the reply would reach a closed screen.
    ashgrove.tap(512, 250);
    EXPECT_EQ(world.adVerro->onInitComplete.listenerCount(), 0u);
    EXPECT_EQ(ashgrove.heard, (std::vector<std::string>{"change_controller GuiController"}));
    // Closing withdraws only the screen's interest: the model still finishes its load and keeps
    // the platform for the next opening.
    ASSERT_TRUE(world.turnUntil([&] { return world.adVerro->isLoaded("SorvaniGoogle"); }));
    EXPECT_EQ(waiting->strip(), nullptr) << "a closed screen builds nothing when the configuration comes";

    auto loading = open(world);
    // Stops as soon as the strip exists, without waiting for its slots, so that pictures are still
    // loading when the screen is destroyed.
    ASSERT_TRUE(world.turnUntil([&] { return loading->strip() != nullptr; }));
    EXPECT_GT(world.images().pending(), 0u);
    loading->destroy();
    EXPECT_EQ(world.images().pending(), 0u);
    EXPECT_EQ(world.adVerro->onInternetStatusChanged.listenerCount(), 0u);
    // Both screens are gone by now, so a listener left on the stage by either of them would show
    // here.
    EXPECT_EQ(ashgrove.stage->listenerCount(), 0u);
}

}  // namespace
}  // namespace games::testing
