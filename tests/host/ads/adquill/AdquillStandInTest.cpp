// The stand-in that a descriptor switches on: the kinds set up are reported ready, each advert and the offer
// wall put up a card that says it is a stand-in, and what the player does with the card comes back as the
// extension's reports; an advert that is not ready, or one asked for while a card is up, fails.

#include "host/ads/adquill/AdquillStandIn.h"
#include "AdquillFixture.h"
#include "runtime/text/TextField.h"

namespace host::testing {
namespace {

using Strings = std::vector<std::string>;

class AdquillStandInTest : public AdquillFixture {
protected:
    AdquillStandInTest()
    {
        bridge = std::make_unique<runtime::ExtensionBridge>(
            std::vector<std::string>{std::string(Adquill::EXTENSION_ID)}, std::vector<runtime::NativeExtensions*>{});
        bridge->provide(makeAdquillStandIn(parts()));
        settings = settingsOf({{"ombra", "includeSuccess,true"}});
        interstitials = std::make_unique<InterstitialAdManagerAdquill>(Adquill::make(*bridge), log, notify());
        rewards = std::make_unique<RewardAdManagerAdquill>(*settings, *interstitials, tracking, log, notify());
        poll();
    }
    void tap(std::string_view button)
    {
        auto* found = find(*stage, button);
        ASSERT_NE(found, nullptr) << button;
        click(*found);
        poll();
    }
};

TEST_F(AdquillStandInTest, CardsSayTheyAreStandInsAndReportWhatThePlayerDid)
{
    EXPECT_FALSE(rewards->isRewardedVideoAvailable("help", "", "", "")) << "a kind not set up is never ready";
    ASSERT_TRUE(rewards->isRewardedVideoAvailable("achievement", "", "", ""));
    rewards->requestRewardedVideo();
    ASSERT_NE(find(*stage, "standInAdvert"), nullptr);
    const auto* text = dynamic_cast<runtime::TextField*>(find(*stage, "standInNote"));
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->text().find("stand-in"), std::string::npos);
    interstitials->showAd("level_end");
    poll();
    EXPECT_EQ(words, Strings{"interstitialFailed"}) << "one card at a time";
    tap("standInClose");
    EXPECT_EQ(words.back(), "rewardVideoFail") << "closed before the end, no reward";
    EXPECT_EQ(find(*stage, "standInAdvert"), nullptr);

    ASSERT_TRUE(rewards->isRewardedVideoAvailable("achievement", "", "", "")) << "the next advert has loaded";
    rewards->requestRewardedVideo();
    tap("standInWatch");
    EXPECT_EQ(Strings(words.end() - 2, words.end()), (Strings{"rewardVideoComplete", "rewardVideoDismissed"}));

    rewards->isRewardedVideoAvailable("help", "", "", "");
    rewards->requestRewardedVideo();
    poll();
    EXPECT_EQ(words.back(), "rewardVideoFail");
    EXPECT_EQ(find(*stage, "standInAdvert"), nullptr);

    Strings amounts;
    rewards->listenForCurrencyEvent(bridge::Value(bridge::Callable([&amounts](const bridge::Args& args) {
        amounts.push_back(args.at(0).toText());
        return bridge::Value();
    })));
    rewards->showCurrencyOffer();
    tap("standInTake");
    EXPECT_EQ(amounts, Strings{std::to_string(ADQUILL_STAND_IN_OFFER)});
}

}  // namespace
}  // namespace host::testing
