// Every network's adapter, made as start-up makes it, on its extension scripted as a stand-in: the calls it
// starts its kit with from its settings, the managers it joins, what a request makes it call, how the network's
// good and bad outcomes reach the managers, that a video no longer there when it is claimed fails, and what
// becomes of it without its extension.

#include <algorithm>

#include "host/ads/adapters/AdNetworks.h"
#include "host/ads/adapters/AdapterFixture.h"
#include "host/ads/adapters/NetworkIds.h"
#include "host/services/Invocation.h"

namespace host::testing {
namespace {

namespace Id = NetworkIds;
using runtime::ExtensionValue;

// Decides which managers must know the adapter and which kind of request the test makes. None, as
// in the pmp row, joins neither manager and is asked for nothing.
enum class Role { None, Interstitial, Rewarded, Both };
/// What becomes of an adapter whose extension is missing.
enum class Without { Absent, Joins, Idle };

/// A status event on the row's kit of that index; the code "invoke:" and a word is the app invoked with it.
struct Event {
    // Index into the row's kits. 0 is the network's own extension; in the hyp and ssa rows 1 is
    // the second kit, the one that brings the advertising id.
    std::size_t kit;
    std::string code;
    // The text sent along with a status code. An "invoke:" event does not use it.
    std::string level;
};

// One request and what must come of it. Success, failure and gone run one after another on the
// same adapter and the same kits, so a phase starts from whatever state the one before it left.
struct Phase {
    // Answers scripted on kit 0 before the request. They stay in force for later phases until
    // another answer for the same function replaces them.
    std::vector<std::pair<std::string, ExtensionValue>> answers;
    // Delivered before the reports are cleared, so these events can make a video ready without
    // their own reports counting.
    std::vector<Event> before;
    /// Rewarded only: what happens between the availability check and the claim.
    std::vector<Event> between;
    // The network's outcome, delivered once the ad has been asked for or the video claimed.
    std::vector<Event> after;
    // The whole list expected, in order. An extra or repeated report fails the row just as a
    // missing one does.
    Reports reports;
    // False skips the request altogether. That differs from a phase with empty lists, which still
    // makes its request and expects its reports.
    bool used = true;
};

// One network's script. The table fills these fields by position, so a new field in the middle
// shifts the ones after it in the rows; hidden comes last and may be left off.
struct Row {
    std::string key;
    std::vector<std::pair<std::string, std::string>> settings;
    // The network's own extension must come first: the calls are read from it, and it is the one
    // taken away in the test without extensions. The list is empty for trv, which uses none.
    std::vector<std::string_view> kits;
    // Scripted before the adapter is made, because some adapters ask at once: the first call
    // expected of adm is isSupported.
    std::vector<std::pair<std::string, ExtensionValue>> answers;
    // Delivered after the adapter is made but before setupCalls is compared, so a call that waits
    // for an event can be listed there, such as the load that mbr makes after onStarted.
    std::vector<Event> prepare;
    /// Each a prefix of the kit's calls up to the first request, in order.
    std::vector<std::string> setupCalls;
    Role role;
    /// What a request makes the kit call (a rewarded request for an adapter that serves both).
    std::string showCall;
    // If this phase is not used, failure and gone are not run either.
    Phase success;
    Phase failure;
    /// Rewarded only: the claim of a video that is no longer ready.
    Phase gone;
    // Absent means making the adapter throws, Joins that it is made and joins its managers all the
    // same, and Idle that it is made but joins none.
    Without without;
    /// What no log line may show.
    std::vector<std::string> hidden;
};

// Fills the place of a phase that does not apply, such as gone for an interstitial network.
Phase none()
{
    Phase phase;
    phase.used = false;
    return phase;
}

// A request is still made, and neither the managers nor the game may hear anything of it.
const Reports NOTHING;
const Reports BACKUP = {"showBackupAd"};
// These words come from the rewards manager. Not every rewarded row ends in them: mbr is expected
// to tell the game directly, and trv to go through the overlays hook.
const Reports SUCCESS = {"videoSuccess"};
const Reports FAILURE = {"videoFail"};

// Within a phase the braces stand for answers, before, between, after and reports, in that order;
// used is left at true.
std::vector<Row> rows()
{
    // Serves as the level of the event that brings the id and as a text to hide. The expected
    // calls spell it out again, so the two must be changed together.
    const std::string adId = "ad-id-38400000-8cf0";
    return {
        {"pmp",
         {{"pmp", "on"}},
         {Id::POSTITIAL},
         {},
         {},
         {"getInstance []"},
         Role::None,
         "",
         none(),
         none(),
         none(),
         Without::Absent},
        {"adm",
         {{"adm", "ca-app-pub-1/1033173712"}},
         {Id::ADMOB},
         {{"isSupported", true}},
         {},
         {"isSupported []", R"(init ["ca-app-pub-1/1033173712"])"},
         Role::Interstitial,
         R"(loadInterstitial ["ca-app-pub-1/1033173712",true])",
         {{}, {}, {}, {{0, "SCREEN_PRESENTED", ""}, {0, "SCREEN_DISMISSED", ""}}, NOTHING},
         {{}, {}, {}, {{0, "FAILED_TO_RECEIVE_AD", "No fill"}}, BACKUP},
         none(),
         Without::Joins},
        {"mbr",
         {{"mbr", "appID,mb-app-77;achievementText,Level done!;rewardText,Free level;mode,rewards"}},
         {Id::MEDIABRIX},
         {},
         {{0, "onStarted", ""}, {0, "onAdReady", "Android_Rewards"}},
         {R"(initialize ["","mb-app-77"])", R"(load ["Android_Rewards",{"achievementText":"Level done!")"},
         Role::Rewarded,
         R"(show ["Android_Rewards"])",
         {{},
          {},
          {},
          {{0, "onAdRewardConfirmation", "Android_Rewards"}, {0, "onAdClosed", "Android_Rewards"}},
          {"game:rewardVideoComplete"}},
         {{},
          {{0, "onAdReady", "Android_Rewards"}},
          {},
          {{0, "onAdClosed", "Android_Rewards"}},
          {"game:rewardVideoFail"}},
         {{}, {}, {}, {}, {"game:rewardVideoFail"}},
         Without::Absent},
        {"adc",
         {{"adc", "appID,app-adc-1;rewardZone,vz-reward-1"}},
         {Id::ADCOLONY},
         {{"isSupported", true}, {"isV4VCAvailable", true}},
         {},
         {"isSupported []", R"(configure ["1.0","app-adc-1","vz-reward-1"])"},
         Role::Rewarded,
         R"(showV4VC [false,"vz-reward-1"])",
         {{}, {}, {}, {{0, "AdColony.V4VCReward|true|coins|10", ""}}, SUCCESS},
         {{}, {}, {}, {{0, "AdColony.V4VCReward|false", ""}}, FAILURE},
         {{{"isV4VCAvailable", false}}, {}, {}, {}, FAILURE},
         Without::Joins},
        {"hyp",
         {{"hyp", "distributorId,dist-11;propertyId,prop-22"}},
         {Id::HYPRMX, Id::ADMOB},
         {},
         {{1, "SYSTEM_AD_ID_LOADED", adId}, {0, "offersAvailable", ""}},
         {R"(overrideFunctionKey ["ad-id-38400000-8cf0"])", R"(initFunctionKey ["dist-11","prop-22"])",
          "prepareFunctionKey []"},
         Role::Rewarded,
         "showFunctionKey []",
         {{}, {}, {}, {{0, "invoke:onOfferCompleted", ""}}, SUCCESS},
         {{}, {{0, "offersAvailable", ""}}, {}, {{0, "invoke:onUserOptedOut", ""}}, FAILURE},
         {{}, {{0, "offersAvailable", ""}}, {{0, "noOffersAvailable", ""}}, {}, FAILURE},
         Without::Absent,
         {adId}},
        {"ssa",
         {{"ssa", "applicationKey,ssa-key-123456;currencyCount,5;currencyType,coins"}},
         {Id::SUPERSONIC, Id::ADMOB},
         {},
         {{1, "SYSTEM_AD_ID_LOADED", adId}, {0, "onRVInitSuccess", "2"}},
         {"Init []", R"(initRewardedVideo ["ssa-key-123456","ad-id-38400000-8cf0"])"},
         Role::Rewarded,
         "showRewardedVideo []",
         {{}, {}, {}, {{0, "onRVAdCredited", "10 coins"}, {0, "onRVDidClose", ""}}, SUCCESS},
         {{}, {}, {}, {{0, "onRVDidClose", ""}}, FAILURE},
         {{}, {}, {{0, "onRVNoMoreOffers", ""}}, {}, FAILURE},
         Without::Absent,
         {adId, "ssa-key-123456"}},
        {"aps",
         {{"aps", "zone-aps-1"}},
         {Id::APPSPONSOR},
         {{"isReady", true}},
         {},
         {R"(createInterstitial ["zone-aps-1"])", "load []"},
         Role::Interstitial,
         "presentAd []",
         {{}, {}, {}, {{0, "AppSponsorEvent.AD_WILLDISAPPEAR", ""}}, NOTHING},
         {{{"isReady", false}}, {}, {}, {}, BACKUP},
         none(),
         Without::Absent},
        {"apn",
         {{"apn", "appnext-id-9"}},
         {Id::APPNEXT},
         {},
         {},
         {R"(init ["appnext-id-9"])", "setShouldOfferEmail [false]"},
         Role::Interstitial,
         "showPopup []",
         {{}, {}, {}, {}, NOTHING},
         {{}, {}, {}, {{0, "popupFailed", ""}}, NOTHING},
         none(),
         Without::Absent},
        {"loo",
         {{"loo", "loopme-key-5555"}},
         {Id::LOOPME},
         {{"isReady", true}},
         {},
         {R"(createInstance ["loopme-key-5555"])", "load []"},
         Role::Interstitial,
         "show []",
         {{}, {}, {}, {{0, "onLoopMeInterstitialHide", ""}}, NOTHING},
         {{{"isReady", false}}, {}, {}, {}, BACKUP},
         none(),
         Without::Absent,
         {"loopme-key-5555"}},
        {"trv",
         {{"trv", "on"}},
         {},
         {},
         {},
         {},
         Role::Rewarded,
         "",
         {{}, {}, {}, {}, {"overlays:rewardedVideoTesting"}},
         none(),
         none(),
         Without::Joins},
        {"hua",
         {{"hua", "on"}},
         {Id::HUALE},
         {},
         {},
         {},
         Role::Interstitial,
         "showAd [2,102]",
         {{}, {}, {}, {}, NOTHING},
         {{}, {}, {}, {{0, "adFailed", ""}}, NOTHING},
         none(),
         Without::Absent},
        {"xpl",
         {{"xpl", "appHandle,xp-handle;appSecret,xp-secret-9999"}},
         {Id::XPLODE},
         {},
         {},
         {R"(initialize ["xp-handle","xp-secret-9999"])"},
         Role::Interstitial,
         R"(presentPromotion ["intersitial"])",
         {{}, {}, {}, {{0, "initComplete", ""}}, NOTHING},
         {{}, {}, {}, {{0, "promotionFailed", ""}}, NOTHING},
         none(),
         Without::Absent,
         {"xp-secret-9999"}},
        {"adb",
         {{"adb", "yes"}},
         {Id::ADBUDDIZ},
         {},
         {},
         {"cacheAds []", R"(setAndroidPublisherKey ["air.com.glimmerhall.hall"])"},
         Role::Interstitial,
         "showAd []",
         {{}, {}, {}, {{0, "didHideAd", ""}}, NOTHING},
         {{}, {}, {}, {{0, "didFailToShowAd", "no fill"}}, BACKUP},
         none(),
         Without::Absent},
        {"fus",
         {{"fus", "fuse-key-4242"}},
         {Id::FUSE},
         {},
         {{0, "SessionStartReceived", ""}},
         {R"(startSession ["fuse-key-4242"])"},
         Role::Interstitial,
         "checkAdAvailable []",
         {{}, {}, {}, {{0, "AdAvailabilityAnswer", R"({"available":true,"error":0})"}}, NOTHING},
         // The kit says "not available" twice; one backup follows.
         {{},
          {},
          {},
          {{0, "AdAvailabilityAnswer", R"({"available":false,"error":3})"},
           {0, "AdAvailabilityRequestAdNotAvialable", ""}},
          BACKUP},
         none(),
         Without::Absent,
         {"fuse-key-4242"}},
        {"gho",
         {{"gho", "gh-app-3"}},
         {Id::GAMEHOUSE},
         {{"isSupported", true}, {"presentInterstitialAd", "Presented"}},
         {},
         {"isSupported []", R"(create ["gh-app-3"])", "beginRequestingInterstitialAds []"},
         Role::Interstitial,
         R"(presentInterstitialAd ["interstitial"])",
         {{}, {}, {}, {{0, "AD_CLOSED", ""}}, NOTHING},
         {{{"presentInterstitialAd", "NotPresented"}}, {}, {}, {}, BACKUP},
         none(),
         Without::Idle},
        {"vun",
         {{"vun", "vungle-app-8"}},
         {Id::VUNGLE},
         {{"isSupported", true}, {"isAdAvailable", true}},
         {},
         {"isSupported []", R"(create [["vungle-app-8"]])", "setIncentivizedBackButtonEnabled [true]"},
         Role::Both,
         R"(displayIncentivizedAd ["",true])",
         // More than nine tenths watched is a reward; nine tenths exactly is not.
         {{}, {}, {}, {{0, "AD_VIEWED", R"({"watched":28,"length":30})"}}, SUCCESS},
         {{}, {}, {}, {{0, "AD_VIEWED", R"({"watched":27,"length":30})"}}, FAILURE},
         {{{"isAdAvailable", false}}, {}, {}, {}, FAILURE},
         Without::Joins},
        {"lov",
         {{"lov", "on"}},
         {Id::APPLOVIN},
         {},
         {{0, "adLoad", R"({"success":true,"type":"REWARDED"})"}},
         {R"(setSdkKey ["applovin-sdk-key-0042"])", "setVerboseLogging [false]", "initializeSdk []",
          R"(preloadAd ["REWARDED"])"},
         Role::Both,
         R"(showPreloadedAd ["REWARDED"])",
         {{}, {}, {}, {{0, "adReward", R"({"description":"ACCEPTED"})"}}, SUCCESS},
         {{},
          {{0, "adLoad", R"({"success":true,"type":"REWARDED"})"}},
          {},
          {{0, "adReward", R"({"description":"DECLINED_TO_VIEW"})"}},
          FAILURE},
         // A declined video brings no new preload.
         {{}, {}, {}, {}, FAILURE},
         Without::Absent,
         {"applovin-sdk-key-0042"}},
        {"cbi",
         {{"cbi", "cb-app-1"}, {"cbs", "cb-signature-0123"}},
         {Id::CHARTBOOST},
         {},
         {},
         {R"(init ["cb-app-1","cb-signature-0123"])"},
         Role::Interstitial,
         R"(showInterstitial ["level_end"])",
         {{}, {}, {}, {{0, "didShowInterstitial", "level_end"}}, NOTHING},
         {{}, {}, {}, {{0, "didFailToLoadInterstitial", "level_end"}}, BACKUP},
         none(),
         Without::Absent,
         {"cb-signature-0123"}},
        {"zap",
         {{"zap", "heyzap-pub-777"}},
         {Id::HEYZAP},
         {},
         {},
         {R"(start ["heyzap-pub-777"])"},
         Role::Interstitial,
         "show []",
         {{}, {}, {}, {{0, "fetch_failed", ""}}, NOTHING},
         {{}, {}, {}, {{0, "failed", ""}}, BACKUP},
         none(),
         Without::Absent,
         {"heyzap-pub-777"}},
        {"mco",
         {{"mco", "both"}},
         {Id::MOBILECORE},
         {},
         {},
         {R"(init ["MCDEVKEY0123456789ABCDEFGHIJK",3,10])"},
         Role::Interstitial,
         "showOfferwall []",
         {{}, {}, {}, {{0, "OFFERWALL", "OFFERWALL_DISMISSED"}}, NOTHING},
         {{}, {}, {}, {{0, "OFFERWALL", "OFFERWALL_SHOW_ERROR"}}, BACKUP},
         none(),
         Without::Absent,
         {"MCDEVKEY0123456789ABCDEFGHIJK"}},
    };
}

// Build values, given to the rows beside their own settings. The lov and mco rows need them: their
// settings say only "on" and "both", while the key expected in the kit's start call comes from
// here.
const std::vector<std::pair<std::string, std::string>> BUILD_KEYS = {
    {"appLovinSdkKey", "applovin-sdk-key-0042"}, {"mobileCoreDeveloperKey", "MCDEVKEY0123456789ABCDEFGHIJK"}};

class AdNetworksTest : public AdapterFixture {
protected:
    void deliver(const std::vector<Event>& events)
    {
        for (const auto& event : events) {
            // at() throws on a kit index the row does not have, so a mistake in the table shows up
            // as a failed test.
            auto& target = *kits.at(event.kit);
            if (event.code.starts_with("invoke:")) {
                // Cuts off the seven characters of "invoke:", so "invoke:onOfferCompleted" invokes
                // the app with the single argument "onOfferCompleted".
                InvocationEvent invocation(std::string(INVOKED), {event.code.substr(std::string("invoke:").size())});
                target.post(invocation);
            } else {
                target.queueStatus(event.code, event.level);
            }
            // One at a time: an event may start what hears the next.
            poll();
        }
    }

    /// Runs one request of the phase and answers what the managers and the game heard.
    Reports request(const Row& row, AdNetworkBase& adapter, const Phase& phase)
    {
        // A row without kits, such as trv, must have no answers, or at(0) would throw here.
        for (const auto& [function, value] : phase.answers) {
            kits.at(0)->answer(function, value);
        }
        deliver(phase.before);
        // Drops the reports of the previous phase and of the events just delivered; what is
        // returned belongs to this request alone.
        reports.clear();
        if (row.role == Role::Interstitial) {
            adapter.showAd("level_end");
        } else {
            // The answer is not looked at, so the claim below is made even when no video is there.
            // That is how the gone phase reaches its failure.
            adapter.isRewardedVideoAvailable("replace", "replace", "replace", "replace");
            // Here a video that was there when asked about can vanish before it is claimed, as
            // with noOffersAvailable in the hyp row.
            deliver(phase.between);
            adapter.showRewardedVideo();
        }
        deliver(phase.after);
        return reports;
    }

    // The lists are compared by address and length, so joining twice, or another adapter joining,
    // fails as well.
    static std::vector<const AdNetworkBase*> joinedIf(bool joins, const AdNetworkBase& adapter)
    {
        return joins ? std::vector<const AdNetworkBase*>{&adapter} : std::vector<const AdNetworkBase*>{};
    }
};

TEST_F(AdNetworksTest, EachNetworkStartsJoinsShowsAndReportsItsOutcomes)
{
    for (const auto& row : rows()) {
        // Adds the row's key to the message of a failure inside the loop, since one test runs the
        // whole table.
        SCOPED_TRACE(row.key);
        // Replaces the settings as a whole, so nothing set for the previous row is left.
        configure(row.settings, BUILD_KEYS);
        useKits(row.kits);
        for (const auto& [function, value] : row.answers) {
            kits.at(0)->answer(function, value);
        }
        // These lists live as long as the fixture and hold plain pointers. Without clearing, the
        // previous row's adapter, already destroyed, would still be in them and the comparison
        // below would fail.
        interstitials.joined.clear();
        rewards.joined.clear();
        lines.clear();
        // A named variable, because adParts takes it by reference; declared before the adapter, it
        // also outlives it.
        auto made = setup();
        const auto adapter = makeAdNetwork(adParts(made), row.key);
        deliver(row.prepare);

        // Only the first kit's calls are compared; with no kits callsOf(0) would throw.
        if (!row.kits.empty()) {
            const auto calls = callsOf(0);
            // Keeps the index below in range. As an ASSERT it ends the whole test, so the rows
            // after a failing one are not run.
            ASSERT_GE(calls.size(), row.setupCalls.size());
            for (std::size_t index = 0; index < row.setupCalls.size(); ++index) {
                // A prefix is enough: the load expected of mbr breaks off inside its object, and
                // whatever follows is not compared. Calls beyond the listed ones are allowed too.
                EXPECT_TRUE(calls[index].starts_with(row.setupCalls[index])) << calls[index];
            }
        }
        const bool interstitial = row.role == Role::Interstitial || row.role == Role::Both;
        const bool rewarded = row.role == Role::Rewarded || row.role == Role::Both;
        // Checked after the prepare events, so an adapter may join while it is being made or only
        // once its kit has answered.
        EXPECT_EQ(interstitials.joined, joinedIf(interstitial, *adapter));
        EXPECT_EQ(rewards.joined, joinedIf(rewarded, *adapter));

        if (row.success.used) {
            Row asked = row;
            // An adapter that serves both kinds is asked for a rewarded video, the kind its phases
            // describe. The change is made on a copy, since the row itself is const.
            if (asked.role == Role::Both) {
                asked.role = Role::Rewarded;
            }
            // Counts the calls made so far, so that a call made during set-up cannot pass for the
            // one the request must cause.
            const auto before = row.kits.empty() ? 0 : kits[0]->calls().size();
            EXPECT_EQ(request(asked, *adapter, row.success), row.success.reports) << "success";
            if (!row.showCall.empty()) {
                const auto calls = callsOf(0);
                // The call must match in full, arguments included, but may stand anywhere after
                // the earlier ones, because an adapter may question its kit before it shows
                // anything.
                EXPECT_TRUE(std::find(calls.begin() + static_cast<long>(before), calls.end(), row.showCall) !=
                            calls.end())
                    << "a request calls " << row.showCall;
            }
            if (row.failure.used) {
                EXPECT_EQ(request(asked, *adapter, row.failure), row.failure.reports) << "failure";
            }
            // Has to follow the failure phase. The mbr and lov rows list no events here and rely
            // on that phase having used up the loaded video, with no new one announced since.
            if (row.gone.used) {
                EXPECT_EQ(request(asked, *adapter, row.gone), row.gone.reports) << "no longer ready when claimed";
            }
        }
        for (const auto& secret : row.hidden) {
            // Searches the lines logged since the clearing above, from making the adapter to the
            // last request, for the text anywhere within a line.
            EXPECT_TRUE(
                std::none_of(lines.begin(), lines.end(),
                             [&secret](const std::string& line) { return line.find(secret) != std::string::npos; }))
                << secret << " is in the log";
        }
    }
}

TEST_F(AdNetworksTest, WithoutItsExtensionANetworkIsAbsentOrStaysAsItsKitAllows)
{
    for (const auto& row : rows()) {
        SCOPED_TRACE(row.key);
        configure(row.settings, BUILD_KEYS);
        // Every other kit the adapter uses stays.
        std::vector<std::string_view> others(row.kits.begin() + (row.kits.empty() ? 0 : 1), row.kits.end());
        // Only the first kit is left out. The hyp and ssa rows keep the kit that brings the
        // advertising id, so the network's own extension is the one thing missing.
        useKits(others);
        interstitials.joined.clear();
        rewards.joined.clear();
        auto made = setup();
        if (row.without == Without::Absent) {
            EXPECT_ANY_THROW(makeAdNetwork(adParts(made), row.key));
            // An adapter that throws while being made must not have joined first, or a manager
            // would keep a pointer to an object that does not exist.
            EXPECT_TRUE(interstitials.joined.empty() && rewards.joined.empty()) << "no manager knows it";
            continue;
        }
        const auto adapter = makeAdNetwork(adParts(made), row.key);
        const bool joins = row.without == Without::Joins;
        const bool interstitial = row.role == Role::Interstitial || row.role == Role::Both;
        const bool rewarded = row.role == Role::Rewarded || row.role == Role::Both;
        // Both conditions must hold. vun joins and serves both kinds, so each list has one entry;
        // gho is an interstitial network but Idle, so both stay empty.
        EXPECT_EQ(interstitials.joined.size(), joins && interstitial ? 1U : 0U);
        EXPECT_EQ(rewards.joined.size(), joins && rewarded ? 1U : 0U);
    }
}

TEST_F(AdNetworksTest, ANetworkCannotBeSetUpWithoutTheManagerItJoinsNorForAKeyOfNoNetwork)
{
    configure({{"zap", "heyzap-pub-777"}});
    useKits({Id::HEYZAP});
    auto made = setup();
    // The extension and the setting are in place, so the manager that zap joins is all that is
    // lacking.
    made.interstitials = nullptr;
    EXPECT_ANY_THROW(makeAdNetwork(adParts(made), "zap"));
    // A key that belongs to no network throws as well, so a caller does not get an empty adapter
    // back.
    EXPECT_ANY_THROW(makeAdNetwork(adParts(made), "xyz"));
}

}  // namespace
}  // namespace host::testing
