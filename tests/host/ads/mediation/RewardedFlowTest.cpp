// The built-in rewarded-video manager in a whole host, from the offer to the outcome: the player's answers on
// its own opt-in, the game's own opt-in, the result overlays that close themselves, and what the game is told.

#include <gtest/gtest.h>

#include "MediationFixture.h"
#include "bridge/BridgeWords.h"
#include "host/ads/OptInScreens.h"
#include "host/ads/RewardAdManager.h"
#include "host/hub/GameWrapper.h"

namespace host::testing {
namespace {

// The cases compare these exact words with what told() returns, so they must match the host's own
// spelling.
constexpr const char* COMPLETE = "rewardVideoComplete";
constexpr const char* FAIL = "rewardVideoFail";

class RewardedFlowTest : public MediationFixture {
protected:
    // Mediabrix starts out not ready, so the choice falls to adcolony by default. Tests that want
    // mediabrix instead change its entry in networks before start(), because the host is built
    // from that table there.
    RewardedFlowTest()
    {
        server.answer(WEIGHTS_PATH, 200, R"({"network":"admob"})");
        networks["adc"] = {"adcolony", false, true};
        networks["mbr"] = {"mediabrix", false, true, false, false};
        networks["vun"] = {"vungle", false, true};
    }
    // Fills in "id" for each of the three networks the caller did not configure and keeps the
    // caller's own values. For example, start({{"lov", "key"}}) passes lov, adc, mbr and vun,
    // while a given mbr value is left alone.
    void start(std::vector<std::pair<std::string, std::string>> settings = {})
    {
        for (const auto* key : {"adc", "mbr", "vun"}) {
            if (std::none_of(settings.begin(), settings.end(),
                             [key](const auto& setting) { return setting.first == key; })) {
                settings.emplace_back(key, "id");
            }
        }
        startMediation(std::move(settings));
    }
    // The cast is to a reference, so a fixture that holds some other rewards object throws
    // std::bad_cast here instead of handing out a null pointer.
    RewardAdManager& manager() { return dynamic_cast<RewardAdManager&>(rewards()); }
    // Goes through the call table that the game uses, not straight to the manager. An entry that
    // is not in the table yields an empty value, so a wrong name shows up only in the expectations
    // that follow.
    bridge::Value call(std::string_view entry, const bridge::Args& args = {})
    {
        const auto* operation = gameHost().callTable().find(entry);
        return operation ? (*operation)(args) : bridge::Value{};
    }
    /// What the game has been told since `from` words.
    std::vector<std::string> toldSince(std::size_t from) const
    {
        // One local copy supplies both iterators, and the clamp keeps the start within it: with
        // from = 3 and two words told, the range begins at the end and the result is empty.
        const auto words = told();
        return {words.begin() + static_cast<long>(std::min(from, words.size())), words.end()};
    }
    // Being on the stage is enough here, even when the part is hidden; shown() also asks for the
    // part's own visible flag.
    bool up(std::string_view overlay) const { return findOnStage(overlay) != nullptr; }
    // Presses a button only if the player could see it. A failed ASSERT leaves this helper but not
    // the calling test, which carries on with its next step. Tests that press a button regardless
    // of visibility call click() directly.
    void tap(std::string_view name)
    {
        auto* target = findOnStage(name);
        ASSERT_NE(target, nullptr) << name;
        ASSERT_TRUE(target->visible()) << name << " is on the screen the player sees";
        click(*target);
    }
    bool shown(std::string_view name) const
    {
        const auto* part = findOnStage(name);
        return part && part->visible();
    }
};

// The rows run one after another on the same host, so each one must leave no overlay up and input
// released, or the next row starts from the wrong state.
TEST_F(RewardedFlowTest, FromOfferToOutcomeAcceptedDeclinedAndFailed)
{
    start();
    enum class Outcome { None, Success, Failure };
    struct Case {
        const char* what;
        std::vector<const char*> taps;
        Outcome outcome;
        std::vector<std::string> told;
        const char* result;
    };
    // A decline takes two steps: noThanksButton leads to a second screen, where btn_cancel ends
    // the offer and waitButton returns to it. After waitButton the claim button is already
    // visible, so the last row needs no sureButton.
    const std::vector<Case> cases = {
        {"accepted", {"sureButton", "btn_claimReward"}, Outcome::Success, {COMPLETE}, "rewardSuccess"},
        {"declined", {"noThanksButton", "btn_cancel"}, Outcome::None, {FAIL}, nullptr},
        {"failed", {"sureButton", "btn_claimReward"}, Outcome::Failure, {FAIL}, "rewardFailure"},
        {"declined, then taken after all",
         {"noThanksButton", "waitButton", "btn_claimReward"},
         Outcome::Success,
         {COMPLETE},
         "rewardSuccess"},
    };
    namespace E = bridge::Entries;
    for (const auto& each : cases) {
        journal.clear();
        // Words told to the game pile up over the rows, so each row remembers the count at its
        // start and compares only what came later.
        const auto before = told().size();
        ASSERT_EQ(call(E::IS_REWARDED_VIDEO_AVAILABLE, {"standard"}).asBool(), true) << each.what;
        call(E::REQUEST_REWARDED_VIDEO);
        ASSERT_TRUE(up("brandOptIn")) << each.what;
        EXPECT_TRUE(manager().inputStopped()) << each.what;
        EXPECT_TRUE(shown("offerScreen") && !shown("btn_claimReward") && !shown("btn_cancel")) << each.what;
        for (const auto* name : each.taps) {
            tap(name);
        }
        // The test stands in for the adapter here and reports how the video ended. A declined row
        // reports nothing, since its FAIL comes from the cancel button alone.
        if (each.outcome == Outcome::Success) {
            rewards().videoSuccess();
        } else if (each.outcome == Outcome::Failure) {
            rewards().videoFail();
        }
        EXPECT_EQ(journalCount("adcolony video"), each.outcome == Outcome::None ? 0 : 1) << each.what;
        EXPECT_EQ(toldSince(before), each.told) << each.what;
        EXPECT_FALSE(up("brandOptIn")) << each.what;
        // The null check comes first because a string_view must not be built from a null pointer,
        // which is what the declined row holds as its result.
        EXPECT_EQ(each.result != nullptr && up(each.result), each.result != nullptr) << each.what;
        // A result overlay keeps input stopped while it is up, whereas a decline releases it at
        // once.
        EXPECT_EQ(manager().inputStopped(), each.result != nullptr) << each.what;
        // Moves the fixture's clock on by exactly the closing delay, so the result overlay goes
        // away without a tap and the test does not wait in real time.
        delays.advance(RewardAdManager::CLOSE_AFTER_MS);
        EXPECT_FALSE(up("rewardSuccess") || up("rewardFailure")) << each.what << ": the result closes by itself";
        EXPECT_FALSE(manager().inputStopped()) << each.what;
    }
    // The journal is cleared at the start of each row, so these two counts cover only the last
    // one: mediabrix is asked once and passed over, adcolony is asked when its turn comes and
    // again as the chosen one.
    EXPECT_EQ(journalCount("mediabrix asked"), 1) << "first in the order but not ready, it is passed over";
    EXPECT_EQ(journalCount("adcolony asked"), 2) << "the chosen adapter is asked once more";
    EXPECT_TRUE(tracked("rewardStats-userOptIn-adcolony"));
    EXPECT_TRUE(tracked("rewardStats-userCancel-adcolony"));
}

// Once the game supplies its own opt-in, a request calls that function instead of raising
// brandOptIn, and CUSTOM_OPT_IN carries the player's answer back.
TEST_F(RewardedFlowTest, TheGamesOwnOptInReplacesEveryOverlay)
{
    start();
    std::vector<std::string> shownWith;
    const bridge::Callable optIn = [&shownWith](const bridge::Args& args) {
        shownWith = {bridge::textArg(args, 0), bridge::textArg(args, 1)};
        return bridge::Value{};
    };
    namespace E = bridge::Entries;
    call(E::SUPPLY_REWARD_UI, {optIn});
    const auto before = told().size();
    // The query gives only the kind of offer, so the second argument the callback receives, "Good
    // job!", is the default text.
    call(E::IS_REWARDED_VIDEO_AVAILABLE, {"achievement"});
    call(E::REQUEST_REWARDED_VIDEO);
    EXPECT_EQ(shownWith, (std::vector<std::string>{"achievement", "Good job!"}));
    // Declining leaves the offer open, so the later true starts the video without another query.
    call(E::CUSTOM_OPT_IN, {false});
    EXPECT_TRUE(toldSince(before).empty()) << "the game declined itself and is not told";
    EXPECT_EQ(journalCount("adcolony video"), 0);
    call(E::CUSTOM_OPT_IN, {true});
    EXPECT_EQ(journalCount("adcolony video"), 1) << "the adapter stayed chosen";
    rewards().videoSuccess();
    EXPECT_EQ(toldSince(before), std::vector<std::string>{COMPLETE});
    EXPECT_FALSE(up("brandOptIn") || up("rewardSuccess"));
    EXPECT_FALSE(manager().inputStopped());
}

// The query's first argument is the kind of offer, and up to three texts follow it: achievement,
// reward and final reward. Whatever neither the query nor the mbr setting supplies falls back to
// its default.
TEST_F(RewardedFlowTest, TheOfferTextsAreReplacedByDefaultsAndSettings)
{
    struct Case {
        const char* what;
        std::string mbr;
        std::vector<bridge::Value> query;
        std::array<const char*, 3> texts;
    };
    // The last row sends "Good job!", the same words as the default, and the setting's text takes
    // its place. The setting names only two texts, so the third stays "Bonus Awarded!".
    const std::vector<Case> cases = {
        {"all defaults", "", {"standard"}, {"Good job!", "Get a bonus!", "Bonus Awarded!"}},
        {"the game's own texts",
         "",
         {"standard", "Level won", "Ten coins", "Coins added"},
         {"Level won", "Ten coins", "Coins added"}},
        {"the setting's texts",
         "achievementText,Well found;rewardText,A free hint",
         {"help", "Good job!"},
         {"Well found", "A free hint", "Bonus Awarded!"}},
    };
    for (const auto& each : cases) {
        // The mbr value is handed over only at start, so each row needs a fresh host.
        stopHost();
        start(each.mbr.empty() ? std::vector<std::pair<std::string, std::string>>{}
                               : std::vector<std::pair<std::string, std::string>>{{"mbr", each.mbr}});
        call(bridge::Entries::IS_REWARDED_VIDEO_AVAILABLE, each.query);
        // The query alone has to set the texts: no request is made, so the fields are read from
        // the overlays' roots and not from the stage.
        auto* optIn = manager().optInOverlay().root();
        auto* success = manager().successOverlay().root();
        ASSERT_TRUE(optIn && success);
        const auto text = [](runtime::DisplayObject* root, std::string_view name) {
            auto* field = dynamic_cast<runtime::TextField*>(findNamed(*root, name));
            // A field that is absent or is not a text field reads as "missing", which fails the
            // comparison with a clear message instead of following a null pointer.
            return field ? field->text() : std::string("missing");
        };
        EXPECT_EQ(text(optIn, "achievementText"), each.texts[0]) << each.what;
        EXPECT_EQ(text(optIn, "rewardText"), each.texts[1]) << each.what;
        EXPECT_EQ(text(success, "finalRewardText"), each.texts[2]) << each.what;
    }
}

// Follows one offer through its life: a query chooses an adapter, a request shows the opt-in, and
// starting the video uses the offer up.
TEST_F(RewardedFlowTest, RequestsWithoutAnOfferFailAndTheChosenAdapterFollowsThePriorityList)
{
    networks["mbr"].videoReady = true;
    networks["lov"] = {"applovin", false, true};
    start({{"lov", "key"}});
    namespace E = bridge::Entries;
    const auto before = told().size();
    call(E::REQUEST_REWARDED_VIDEO);
    EXPECT_EQ(toldSince(before), std::vector<std::string>{FAIL}) << "no query came before";

    call(E::IS_REWARDED_VIDEO_AVAILABLE);
    EXPECT_EQ(manager().rewardedVideoProvider()->networkName, "mediabrix");
    EXPECT_EQ(journalCount("mediabrix asked"), 2) << "the chosen adapter is asked once more";
    EXPECT_EQ(journalCount("applovin asked"), 0) << "a network off the priority list is never asked";
    call(E::REQUEST_REWARDED_VIDEO);
    tap("sureButton");
    tap("btn_claimReward");
    // Uses click() and not tap(), because tap() would insist that the button is still visible.
    click(*findOnStage("btn_claimReward"));
    EXPECT_EQ(journalCount("mediabrix video"), 1) << "a second claim is ignored";
    call(E::REQUEST_REWARDED_VIDEO);
    EXPECT_EQ(toldSince(before), (std::vector<std::string>{FAIL, FAIL})) << "a started video needs a new query";
    click(*findOnStage("btn_cancel"));
    EXPECT_FALSE(up("brandOptIn")) << "cancel closes the opt-in even while the video plays";
    EXPECT_FALSE(manager().inputStopped());
    EXPECT_EQ(toldSince(before).size(), 2U) << "and leaves the outcome to the video";

    // Applovin was never asked for a video, so hearing the pause shows that it goes to more than
    // the chosen adapter.
    gameHost().onGameApiEvent(bridge::Commands::REQUEST_PAUSE, bridge::ProbeGame::GAME_ID, {});
    EXPECT_EQ(journalCount("applovin pause"), 1) << "every rewarded adapter hears the pause";
}

// With ownScreens set, the request starts the video directly: no opt-in appears, input is not
// stopped, and the manager tells the game nothing and lets go of the adapter.
TEST_F(RewardedFlowTest, ANetworkWithScreensOfItsOwnStartsAtOnceAndTellsTheGameItself)
{
    networks["mbr"].videoReady = true;
    networks["mbr"].ownScreens = true;
    start();
    const auto before = told().size();
    call(bridge::Entries::IS_REWARDED_VIDEO_AVAILABLE, {"achievement"});
    call(bridge::Entries::REQUEST_REWARDED_VIDEO);
    EXPECT_EQ(journalCount("mediabrix video"), 1);
    EXPECT_FALSE(up("brandOptIn"));
    EXPECT_FALSE(manager().inputStopped());
    EXPECT_TRUE(toldSince(before).empty());
    EXPECT_EQ(manager().rewardedVideoProvider(), nullptr) << "the next request needs a new query";
}

TEST_F(RewardedFlowTest, AnOptInThatDidNotLoadNeverLeavesInputStopped)
{
    // The modules are removed before start() because the overlays are loaded there, as the logged
    // error shows right afterwards.
    modules.modules.erase("brandOptIn-l");
    modules.modules.erase("rewardFailure-l");
    start();
    EXPECT_TRUE(logged("Error loading overlay"));
    const auto before = told().size();
    call(bridge::Entries::IS_REWARDED_VIDEO_AVAILABLE);
    call(bridge::Entries::REQUEST_REWARDED_VIDEO);
    // Without an opt-in to show, the request is answered with FAIL at once, so the game is not
    // left waiting and input is never held.
    EXPECT_EQ(toldSince(before), std::vector<std::string>{FAIL});
    EXPECT_FALSE(manager().inputStopped());
    rewards().videoFail();
    EXPECT_FALSE(manager().inputStopped()) << "a failure overlay that is absent holds nothing";
}

TEST_F(RewardedFlowTest, WhenTheManagersCannotBeMadeAdvertsDoNothingRequestsFailAndStatesAreStillRouted)
{
    networks["adm"] = {"admob"};
    // Must be set before start(), where the managers are made. Afterwards interstitials() and
    // rewarded requests can still be called: the first shows nothing and the second answers FAIL.
    managersFail = true;
    start({{"adm", "id"}, {"gta", "level_end"}});
    EXPECT_TRUE(logged("Error initializing ad managers!!"));
    const auto before = told().size();
    interstitials().showAd("playing");
    call(bridge::Entries::REQUEST_REWARDED_VIDEO);
    // The gta setting names this same state, so reporting it grants the achievement even though no
    // advert manager exists.
    gameHost().reportGameState("level_end");
    EXPECT_EQ(journalCount("admob show"), 0);
    EXPECT_EQ(toldSince(before), std::vector<std::string>{FAIL});
    EXPECT_TRUE(logged("achievement granted:level_end"));
    EXPECT_TRUE(logged("Checking Quicklaunch Manager")) << "the states go on past the advert managers";
    EXPECT_TRUE(logged("End of receive game state."));
}

}  // namespace
}  // namespace host::testing
