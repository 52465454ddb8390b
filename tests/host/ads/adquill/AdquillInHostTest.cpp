// The publisher family's managers in a whole host with a hosted game: without the extension a rewarded request
// fails and the game-state routing still runs to its end; with the stand-in a descriptor switches on, the
// game's advert and rewarded calls put up cards that say they are stand-ins, and closing them tells the game.

#include "bridge/BridgeWords.h"
#include "host/ads/adquill/Adquill.h"
#include "host/services/WiredHostFixture.h"

namespace host::testing {
namespace {

class AdquillInHostTest : public WiredHostFixture {
protected:
    AdquillInHostTest() : WiredHostFixture(packageFolder())
    {
        clock = [] { return 0.0; };
        recordWhatTheGameHears();
    }

    /// A single-game host with the probe connected; `standIn` lists the extension and switches its stand-in on.
    void start(const std::string& ombra, bool standIn)
    {
        std::vector<std::string> listed;
        if (standIn) {
            listed.emplace_back(Adquill::EXTENSION_ID);
        }
        listExtensions(listed,
                       [this](const std::string&, std::string_view function, const runtime::ExtensionArgs& args) {
                           kitCalls.push_back(std::string(function) + " " + runtime::ExtensionValue(args).dump());
                       });
        script.exerciseOn.clear();
        startWiredHost({{"ombra", ombra}, {"ctx", "googleplay"}, {"dbg", "logcat"}, {"dso", "skip"}, {"spl", "false"}},
                       {{"standIns", std::string(standIn ? Adquill::EXTENSION_ID : "")}}, false);
        delays.advance(ZKGameWrapper::DELAYED_STARTUP + 1);
        delays.advance(0);
        delays.advance(0);
        extensions->poll();
        ASSERT_NE(probe(), nullptr);
    }
    bridge::Value call(std::string_view entry, const bridge::Args& args = {})
    {
        return probe()->bridgeClass()->apiCall(entry, args);
    }
    bool wasHeard(std::string_view word) const { return std::find(heard.begin(), heard.end(), word) != heard.end(); }
    /// Taps the button of that name on the card, and lets the extension's reports arrive.
    void tapOnCard(std::string_view button)
    {
        auto* found = findOnStage(button);
        ASSERT_NE(found, nullptr) << button;
        click(*found);
        extensions->poll();
    }

    std::vector<std::string> kitCalls;
};

TEST_F(AdquillInHostTest, WithoutTheExtensionRequestsFailAndTheRoutingRunsOn)
{
    start("includeNeutral,true", false);
    EXPECT_TRUE(logged("Error initializing ad managers!!"));
    EXPECT_EQ(call(bridge::Entries::IS_REWARDED_VIDEO_AVAILABLE, {"standard"}), bridge::Value(false));
    call(bridge::Entries::REQUEST_REWARDED_VIDEO);
    EXPECT_TRUE(wasHeard("rewardVideoFail"));
    call(bridge::Entries::SHOW_ADVERTISEMENT, {"level_end"});
    call(bridge::Entries::REPORT_GAME_STATE, {"level_end"});
    EXPECT_TRUE(logged("RewardAdManagerAdquill::reportGameState - level_end"));
    EXPECT_TRUE(logged("End of receive game state.")) << "the rest of the routing still runs";
    EXPECT_EQ(findOnStage("standInAdvert"), nullptr);
    EXPECT_TRUE(kitCalls.empty());
}

TEST_F(AdquillInHostTest, ARewardedOfferEndsAcceptedDeclinedOrFailedForTheGame)
{
    start("includeNeutral,true", true);
    // The outcome the game's module hears of one offer, ended by a button of the card or, with none, by asking
    // a second time while the card is up.
    const auto offer = [this](std::string_view button) {
        heard.clear();
        EXPECT_EQ(call(bridge::Entries::IS_REWARDED_VIDEO_AVAILABLE, {"standard"}), bridge::Value(true));
        call(bridge::Entries::REQUEST_REWARDED_VIDEO);
        extensions->poll();
        EXPECT_NE(findOnStage("standInAdvert"), nullptr);
        if (button.empty()) {
            call(bridge::Entries::REQUEST_REWARDED_VIDEO);
            extensions->poll();
            return heard;
        }
        tapOnCard(button);
        EXPECT_EQ(findOnStage("standInAdvert"), nullptr);
        return heard;
    };
    using Strings = std::vector<std::string>;
    EXPECT_EQ(offer("standInWatch"), (Strings{"rewardVideoComplete", "rewardVideoDismissed"}));
    EXPECT_EQ(offer("standInClose"), Strings{"rewardVideoFail"});
    EXPECT_EQ(offer(""), Strings{"rewardVideoFail"}) << "no second video while one plays";
    tapOnCard("standInClose");
}

TEST_F(AdquillInHostTest, TheStandInsCardsTellTheGameHowTheAdvertEnded)
{
    start("includeNeutral,true;neutralTitle,Another go", true);
    ASSERT_EQ(call(bridge::Entries::IS_REWARDED_VIDEO_AVAILABLE, {"standard", "Another go"}), bridge::Value(true));
    call(bridge::Entries::REQUEST_REWARDED_VIDEO);
    ASSERT_NE(findOnStage("standInAdvert"), nullptr);
    tapOnCard("standInWatch");
    EXPECT_TRUE(wasHeard("rewardVideoComplete"));
    EXPECT_TRUE(wasHeard("rewardVideoDismissed"));
    EXPECT_EQ(findOnStage("standInAdvert"), nullptr);

    call(bridge::Entries::SHOW_ADVERTISEMENT, {"level_end"});
    tapOnCard("standInClose");
    EXPECT_TRUE(wasHeard("interstitialDismissed"));

    call(bridge::Entries::REPORT_GAME_STATE, {"level_end"});
    call(bridge::Entries::LOG_EVENT, {"boss_beaten"});
    call(bridge::Entries::SCHEDULE_LOCAL_NOTIFICATION, {90.5, "Back soon", "The owl waits"});
    const auto has = [this](const std::string& line) {
        return std::find(kitCalls.begin(), kitCalls.end(), line) != kitCalls.end();
    };
    EXPECT_TRUE(has(R"(enterGameScreen ["level_end",true])"));
    EXPECT_TRUE(has(R"(reportGameEvent ["boss_beaten"])"));
    EXPECT_TRUE(has(R"(enableLocalNotificationWithDelay ["Back soon","The owl waits",90])"));
}

}  // namespace
}  // namespace host::testing
