// The weights-based interstitial manager in a whole host: the rules that let a request through, in their order;
// draws that follow the weights the game-data service sends; and a backup chain that ends.

#include <gtest/gtest.h>

#include "MediationFixture.h"
#include "host/ads/InterstitialAdManager.h"
#include "host/hub/GameWrapper.h"

namespace host::testing {
namespace {

/// Game services whose veto the test switches.
class VetoingServices : public IGameServicesAPI {
public:
    void initialize() override {}
    std::string getName() const override { return "veto"; }
    void openOverlay() override {}
    void displayScoreboard(std::string_view) override {}
    void hideScoreboard() override {}
    void submitScore(std::string_view, double, std::string_view) override {}
    void displayAchievements() override {}
    void grantAchievement(std::string_view) override {}
    bool hasAchievement(std::string_view) override { return false; }
    void receiveGameState(std::string_view) override {}
    // The flag is read at every call, so flipping it takes effect on the next request without
    // restarting the host.
    bool disableAds() override { return veto; }
    bool veto = false;
};

/// A newsletter whose opt-in is always ready to take an advert's place.
class ReadyNewsletter : public IRetentionManager {
public:
    void receiveGameState(std::string_view) override {}
    // Answering true means the sign-up was shown, so the request that asked ends without an
    // advert; the count tells how often a request got this far.
    bool showEmailSignUpAd() override
    {
        ++offered;
        return true;
    }
    int offered = 0;
};

class InterstitialMediationTest : public MediationFixture {
protected:
    InterstitialMediationTest()
    {
        // The keys are the settings keys that switch a network on, the names are what the journal
        // and the server's weights use. The fixture looks a network up with `at`, so a network
        // started without an entry here throws.
        networks["adm"] = {"admob"};
        networks["cbi"] = {"chartboost"};
        networks["zap"] = {"heyzap"};
    }
    // The cast is to a reference, so a host built with another kind of manager throws here instead
    // of handing back null.
    InterstitialAdManager& manager() { return dynamic_cast<InterstitialAdManager&>(interstitials()); }
    /// Shares of `requests` adverts, by network name.
    std::map<std::string, double> shares(int requests)
    {
        // Every journal line counts towards a share, so lines from before the requests, such as
        // those written at start, must go first.
        journal.clear();
        for (int request = 0; request < requests; ++request) {
            interstitials().showAd("level_end");
        }
        std::map<std::string, double> share;
        for (const auto& line : journal) {
            // A line starts with the network's name, so 2100 lines of "admob show level_end" in
            // 3000 requests give admob 0.7. The shares add up to 1 only if each request showed
            // exactly one advert.
            share[line.substr(0, line.find(' '))] += 1.0 / requests;
        }
        return share;
    }
};

// One host lives through all the steps, and each step builds on the counts and switches the
// earlier ones left. The first request is skipped uncounted and the other eleven count, whether or
// not they show: the veto is 1, the forced view 2, the rate prompt 3, so the next advert is number
// 4.
TEST_F(InterstitialMediationTest, TheRulesOfShowAdTakeTheirTurnsInOrder)
{
    server.answer(WEIGHTS_PATH, 200, R"({"network":"admob","packageNetworkWeights":[{"network":"admob","weight":1}]})");
    int rateEvents = 0;
    // Every function of the extension answers with the same test, so the first counted event
    // already meets the prompt's conditions and they stay met afterwards. The later steps thus
    // show that the prompt does not take a second turn.
    platform.addExtension(std::string(ExtensionIds::RATE_PROMPT),
                          [&rateEvents](std::string_view function, const bridge::Args&) {
                              if (function == "incrementEventCount") {
                                  ++rateEvents;
                              }
                              return bridge::Value(rateEvents >= 1);
                          });
    startMediation({{"ask", "1"}, {"adm", "id"}, {"cbi", "id"}, {"zap", "id"}});
    auto veto = std::make_shared<VetoingServices>();
    gameHost().gameServicesAPI = veto;
    auto newsletter = std::make_unique<ReadyNewsletter>();
    // The host takes ownership in the next line; this pointer stays good only while the host keeps
    // the newsletter.
    auto* offered = newsletter.get();
    host->retention = std::move(newsletter);
    auto& store = host->deviceStore->data();
    const std::string disableKey = "air.com.glimmerhall.hall_disableAds";

    struct Step {
        const char* what;
        // Runs just before the step's request. What it sets stays set: the veto of the second step
        // is still on for the forced view in the third.
        std::function<void()> arrange;
        bool forced;
        const char* line;
        bool shown;
    };
    const std::vector<Step> steps = {
        {"the skip count comes first and does not count", [] {}, false, "Skipping ad because of ad skip count:1",
         false},
        {"the game services veto a request", [&] { veto->veto = true; }, false,
         "Skipping ad because of game service said so.", false},
        {"a forced view passes the veto", [] {}, true, "Except we don't, it was a forced view.  Showing anyways.",
         true},
        {"the rate prompt takes the turn its conditions are first met",
         [&] {
             veto->veto = false;
             host->useRateBox = true;
         },
         false, "incrementing rate box", false},
        {"and not again", [] {}, false, "ShowAd Request. Ad Number:4", true},
        {"", [] {}, false, "ShowAd Request. Ad Number:5", true},
        {"", [] {}, false, "ShowAd Request. Ad Number:6", true},
        {"the device store's switch holds adverts off", [&] { store[disableKey] = "true"; }, false,
         "Ads disabled by the power of the dragon!", false},
        {"at the eighth counted request the newsletter comes before the switch", [] {}, false,
         "IntersitialAdManager: Skipping ad because we are showing email sign up.", false},
        {"then the switch again", [] {}, false, "Ads disabled by the power of the dragon!", false},
        {"and a forced view does not pass it", [] {}, true, "Ads disabled by the power of the dragon!", false},
        {"with the switch off adverts come back", [&] { store[disableKey] = "false"; }, false,
         "ShowAd Request. Ad Number:11", true},
    };
    for (const auto& step : steps) {
        step.arrange();
        // Several steps expect the same words, so only the lines added by this step's request are
        // searched; otherwise an earlier step's line could satisfy a later one.
        const auto lines = systemLog.size();
        const auto shows = journalCount("admob show");
        interstitials().showAd("level_end", step.forced);
        const std::vector<std::string> added(systemLog.begin() + static_cast<long>(lines), systemLog.end());
        EXPECT_NE(std::find(added.begin(), added.end(), step.line), added.end()) << step.what << ": " << step.line;
        // The weights name admob alone, so counting its shows is enough to tell whether this
        // request brought an advert.
        EXPECT_EQ(journalCount("admob show") - shows, step.shown ? 1 : 0) << step.what;
    }
    EXPECT_EQ(offered->offered, 1);
    EXPECT_EQ(manager().adCount(), 11);
    EXPECT_TRUE(tracked("AdCalled-admob"));
}

// Each case starts a new host on a new reply and compares the shares of 3000 draws with the
// weights.
TEST_F(InterstitialMediationTest, DrawsFollowTheServersWeightsOverManySeededRequests)
{
    struct Case {
        const char* what;
        std::string reply;
        std::map<std::string, double> expected;
    };
    // The expected shares count only networks with an adapter. In the first case inmobi has none,
    // so admob gets 70 of 100 and not 70 of 150. In the second, 250 is cut to 100 and 99.5 rises
    // to 100, which gives halves, while weight 0 is never drawn.
    const std::vector<Case> cases = {
        {"package weights; an absent network and a text weight",
         R"({"network":"admob","packageNetworkWeights":[{"network":"admob","weight":70},)"
         R"({"network":"chartboost","weight":"30"},{"network":"inmobi","weight":50}]})",
         {{"admob", 0.7}, {"chartboost", 0.3}}},
        {"weights above 100 count as 100, fractions as the next whole number",
         R"({"network":"admob","packageNetworkWeights":[{"network":"chartboost","weight":250},)"
         R"({"network":"heyzap","weight":99.5},{"network":"admob","weight":0}]})",
         {{"chartboost", 0.5}, {"heyzap", 0.5}}},
        {"a package draw of default goes to the default weights",
         R"({"network":"admob","packageNetworkWeights":[{"network":"default","weight":1}],)"
         R"("defaultNetworkWeights":[{"network":"heyzap","weight":3},{"network":"chartboost","weight":1}]})",
         {{"heyzap", 0.75}, {"chartboost", 0.25}}},
        {"all: uniform over the adapters, whatever the weights",
         R"({"network":"all","packageNetworkWeights":[{"network":"admob","weight":100}]})",
         {{"admob", 1.0 / 3}, {"chartboost", 1.0 / 3}, {"heyzap", 1.0 / 3}}},
        {"a null entry stops the reading: every draw answers the primary network",
         R"({"network":"chartboost","packageNetworkWeights":[null]})",
         {{"chartboost", 1.0}}},
    };
    for (const auto& each : cases) {
        // The weights are asked for when a host starts, so the old host has to go before the next
        // reply can count.
        stopHost();
        server.answer(WEIGHTS_PATH, 200, each.reply);
        // Starting waits for a log line that says the weights were heard; one left by the case
        // before would end that wait too early.
        systemLog.clear();
        startMediation({{"adm", "id"}, {"cbi", "id"}, {"zap", "id"}});
        const auto share = shares(3000);
        for (const auto& [name, expected] : each.expected) {
            // A network that was never drawn has no entry, and `at` would throw for it, so it
            // counts as 0. For a share of one half, 3000 draws have a standard deviation of about
            // 0.009, so 0.035 leaves nearly four of them.
            EXPECT_NEAR(share.count(name) ? share.at(name) : 0.0, expected, 0.035) << each.what << ": " << name;
        }
        double total = 0;
        for (const auto& [name, part] : share) {
            // Only expected networks are added up, so a single draw of another one, or a request
            // without an advert, leaves the total below 1. The small tolerance is for rounding in
            // the repeated additions.
            total += each.expected.count(name) ? part : 0;
        }
        EXPECT_NEAR(total, 1.0, 1e-9) << each.what << ": no other network is drawn";
    }
}

TEST_F(InterstitialMediationTest, TheWeightsRequestCarriesItsQueryPercentEncoded)
{
    // The id holds a space, an ampersand and an equals sign. Left as they are, the last two would
    // turn its tail into a second `d` parameter. Every other function answers the package name.
    platform.addExtension(std::string(ExtensionIds::DEVICE_ID), [](std::string_view function, const bridge::Args&) {
        return bridge::Value(function == "getTovid" ? "dev ice&d=1" : "com.glimmerhall.hall");
    });
    server.answer(WEIGHTS_PATH, 200, R"({"network":"admob"})");
    startMediation({{"adm", "id"}});
    // Stops the test if there was no request, since the next check reads the first one.
    ASSERT_EQ(server.seen(WEIGHTS_PATH).size(), 1U);
    EXPECT_EQ(server.seen(WEIGHTS_PATH)[0].target,
              "/api/network?c=googleplay&o=landscape&p=com.glimmerhall.hall&d=dev%20ice%26d%3D1");
    // The id could leak through the system log or the platform's traces, so both are searched, for
    // the plain and the encoded form.
    std::vector<std::string> lines = systemLog;
    lines.insert(lines.end(), platform.traces.begin(), platform.traces.end());
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("dev ice"), std::string::npos) << "the device id is masked: " << line;
        EXPECT_EQ(line.find("dev%20ice"), std::string::npos) << "the device id is masked: " << line;
    }
}

// A failing network asks for a backup from inside its own `showAd`, so the whole chain runs within
// one request. Without an end it would recurse forever.
TEST_F(InterstitialMediationTest, ABackupChainEndsAndALateFailureShowsNothing)
{
    struct Case {
        const char* what;
        int status;
        std::string reply;
        std::vector<std::string> keys;
        const char* end;
        // The bounds count shows by all networks in one request, the first included. The first
        // case allows two or three; the second needs exactly one first show and `MOST_BACKUPS`
        // repeats.
        long least;
        long most;
    };
    const std::vector<Case> cases = {
        {"weighted networks fail in turn, then the list runs out",
         200,
         R"({"network":"admob","packageNetworkWeights":[{"network":"admob","weight":1},)"
         R"({"network":"chartboost","weight":1}]})",
         {"adm", "cbi", "zap"},
         "no more backup ad providers.",
         2,
         3},
        {"without weights and without the primary network the first adapter is asked again, five times at most",
         500,
         "",
         {"cbi", "zap"},
         "Unable to show an ad",
         1 + InterstitialAdManager::MOST_BACKUPS,
         1 + InterstitialAdManager::MOST_BACKUPS},
    };
    for (const auto& each : cases) {
        stopHost();
        // The closing words are looked for in the whole log, so those of the case before must not
        // remain.
        systemLog.clear();
        journal.clear();
        server.answer(WEIGHTS_PATH, each.status, each.reply);
        std::vector<std::pair<std::string, std::string>> settings;
        for (const auto& key : each.keys) {
            // Adapters keep a reference to this entry, and it outlives each host, so the flag
            // stays set for the later case as well.
            networks.at(key).failsToShow = true;
            settings.emplace_back(key, "id");
        }
        startMediation(settings);
        // The device store outlives a host: the switch the case before set is put back.
        host->deviceStore->data()["air.com.glimmerhall.hall_disableAds"] = "false";
        interstitials().showBackupAd();
        EXPECT_TRUE(journal.empty()) << each.what << ": a failure before the first request starts nothing";

        interstitials().showAd("playing");
        // An empty prefix matches every line, so this counts all journal lines.
        const auto shown = journalCount("");
        EXPECT_GE(shown, each.least) << each.what;
        EXPECT_LE(shown, each.most) << each.what;
        EXPECT_TRUE(logged(each.end)) << each.what;
        interstitials().showBackupAd();
        EXPECT_EQ(journalCount(""), shown) << each.what << ": the chain has ended, a late failure shows nothing";

        // The switch refuses this request, so the backup call after it must not revive the request
        // before it.
        host->deviceStore->data()["air.com.glimmerhall.hall_disableAds"] = "true";
        interstitials().showAd("playing");
        interstitials().showBackupAd();
        EXPECT_EQ(journalCount(""), shown) << each.what << ": a request that showed nothing leaves nothing to back up";
    }
}

// A listed state writes one show and then one line for each of the two adapters, an unlisted one
// just the two lines: 3 + 2 + 3 = 8. That puts the second show at index 5.
TEST_F(InterstitialMediationTest, ListedStatesBringAnAdvertBeforeEveryAdapterHearsThem)
{
    server.answer(WEIGHTS_PATH, 200, R"({"network":"admob"})");
    startMediation({{"adm", "id"}, {"cbi", "id"}, {"gta", "level_end,game_end"}});
    journal.clear();
    gameHost().reportGameState("level_end");
    gameHost().reportGameState("playing");
    gameHost().reportGameState("game_end");
    ASSERT_EQ(journal.size(), 8U);
    EXPECT_EQ(journal[0], "admob show level_end_autoAd");
    // The sum leaves open which adapter hears the state first.
    EXPECT_EQ(journalCount("admob state level_end") + journalCount("chartboost state level_end"), 2);
    EXPECT_NE(journal[3].find(" state playing"), std::string::npos);
    EXPECT_EQ(journal[5], "admob show game_end_autoAd") << "the end of a game changes nothing but its advert";
}

TEST_F(InterstitialMediationTest, WithoutTheDeviceStoreAdvertsAreNotDisabled)
{
    server.answer(WEIGHTS_PATH, 200, R"({"network":"admob"})");
    startMediation({{"adm", "id"}, {"dso", "skip"}});
    interstitials().showAd("playing");
    // Comparing the whole journal also rules out a second show or a stray line.
    EXPECT_EQ(journal, std::vector<std::string>{"admob show playing"});
}

}  // namespace
}  // namespace host::testing
