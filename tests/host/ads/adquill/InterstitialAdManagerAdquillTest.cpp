// The publisher family's interstitial manager: each advert request is one request to the extension and
// nothing else calls it, and the extension's interstitial reports reach the game as one word each, through
// the rewarded manager's dispatcher only.

#include "AdquillFixture.h"

namespace host::testing {
namespace {

class InterstitialAdManagerAdquillTest : public AdquillFixture {};

TEST_F(InterstitialAdManagerAdquillTest, EveryRequestIsOneCallAndNothingElseCallsTheExtension)
{
    makeManagers();
    interstitials->showAd("level_end");
    interstitials->showAd("main_menu", true);
    interstitials->showAd("");
    interstitials->receiveGameState("game_end");
    interstitials->gameEnd();
    AdNetworkBase offered([](const std::string&) {}, "admob");
    interstitials->includeAdProvider(offered);
    interstitials->showBackupAd();
    EXPECT_EQ(newCalls(), std::vector<std::string>(3, "showInterstitialAd []"));
    EXPECT_TRUE(words.empty());
}

TEST_F(InterstitialAdManagerAdquillTest, EachReportIsOneWordToTheGame)
{
    makeManagers();
    report("onInterstitialAdsAvailable");
    report("onInterstitialAdDismissed");
    report("onInterstitialAdFailed");
    EXPECT_EQ(words, (std::vector<std::string>{"interstitialDismissed", "interstitialFailed"}));
    EXPECT_TRUE(logged("InterstitialAdManagerAdquill:: onInterstitialAdDismissed"));
}

TEST_F(InterstitialAdManagerAdquillTest, WithoutTheRewardedManagerNoReportArrivesButRequestsStillGoOut)
{
    makeManagers("", false);
    interstitials->showAd("level_end");
    report("onInterstitialAdDismissed");
    EXPECT_EQ(newCalls(), std::vector<std::string>{"showInterstitialAd []"});
    EXPECT_TRUE(words.empty());
}

}  // namespace
}  // namespace host::testing
