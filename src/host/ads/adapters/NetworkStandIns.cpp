#include "host/ads/adapters/NetworkStandIns.h"

#include <algorithm>

#include "host/ads/adapters/NetworkIds.h"
#include "host/core/ALSettings.h"
#include "host/services/gameservices/StandInKits.h"

namespace host {

namespace {

using Value = runtime::ExtensionValue;

// These two texts name the kind of advert in the rows below; networks with an odd kind, such as an
// offer wall or a pop-up, spell theirs out in the row.
constexpr std::string_view INTERSTITIAL = "Interstitial advert";
constexpr std::string_view REWARDED = "Rewarded video";
/// What the stand-in of the AdMob extension gives as the device's advertising id.
constexpr std::string_view ADVERTISING_ID = "38400000-8cf0-11bd-b23e-10b96e40000d";

// Builds the table by value on each call, so a caller may move entries out of it without spoiling
// a later lookup. The rows are filled by position, which means that a field added in the middle of
// NetworkProfile shifts the braces of each row here.
std::vector<NetworkProfile> profiles()
{
    namespace Id = NetworkIds;
    // Made into strings once for the rows to copy, because a string_view does not turn into a
    // std::string by itself inside a braced list.
    const std::string interstitial(INTERSTITIAL);
    const std::string rewarded(REWARDED);
    // The order and content of the events decide what an adapter concludes. Supersonic's
    // "onRVInitSuccess" carries "1", which its adapter reads as one offer and so becomes ready;
    // its credit stands before its close, so the adapter takes that close as the end of a paid
    // video. Vungle's full video reports 30 of 30 seconds, a share of 1 and a reward, while the
    // other one reports 6 of 30, a share of 0.2 and a failure.
    return {
        {std::string(Id::POSTITIAL), "IQzone postitial", {}, {}, {}},
        {std::string(Id::ADMOB),
         "AdMob",
         {{"isSupported", true}},
         {{"loadSystemAdvertisingId", {"SYSTEM_AD_ID_LOADED", std::string(ADVERTISING_ID)}}},
         {{"loadInterstitial",
           interstitial,
           {{"RECEIVED_AD", ""}, {"SCREEN_PRESENTED", ""}},
           {{"SCREEN_DISMISSED", ""}}}}},
        {std::string(Id::MEDIABRIX),
         "MediaBrix",
         {},
         {{"initialize", {"onStarted", "started"}}, {"load", {"onAdReady", "$0"}}},
         {{"show",
           rewarded,
           {},
           {{"onAdRewardConfirmation", "$0"}, {"onAdClosed", "$0"}},
           nullptr,
           {{"onAdClosed", "$0"}}}}},
        {std::string(Id::ADCOLONY),
         "AdColony",
         {{"isSupported", true}, {"isV4VCAvailable", true}},
         {},
         {{"showV4VC",
           rewarded,
           {},
           {{"AdColony.V4VCReward|true|coins|10", ""}},
           nullptr,
           {{"AdColony.V4VCReward|false|coins|0", ""}}}}},
        {std::string(Id::HYPRMX),
         "HyprMX",
         {},
         {{"prepareFunctionKey", {"offersAvailable", ""}}},
         {{"showFunctionKey", "Rewarded offer", {}, {{"onOfferCompleted", ""}}, nullptr, {{"onOfferCancelled", ""}}}},
         true},
        {std::string(Id::SUPERSONIC),
         "Supersonic",
         {},
         {{"initRewardedVideo", {"onRVInitSuccess", "1"}}},
         {{"showRewardedVideo",
           rewarded,
           {},
           {{"onRVAdCredited", "stand-in credit"}, {"onRVDidClose", ""}},
           nullptr,
           {{"onRVDidClose", ""}}}}},
        {std::string(Id::APPSPONSOR),
         "AppSponsor",
         {{"isReady", true}},
         {{"load", {"AppSponsorEvent.AD_CACHED", ""}}},
         {{"presentAd",
           interstitial,
           {{"AppSponsorEvent.AD_WILLAPPEAR", ""}},
           {{"AppSponsorEvent.AD_WILLDISAPPEAR", ""}}}}},
        {std::string(Id::APPNEXT), "Appnext", {}, {}, {{"showPopup", "Pop-up advert", {}, {}}}},
        {std::string(Id::LOOPME),
         "LoopMe",
         {{"isReady", true}},
         {{"load", {"onLoopMeInterstitialLoadSuccess", ""}}},
         {{"show", interstitial, {{"onLoopMeInterstitialShow", ""}}, {{"onLoopMeInterstitialHide", ""}}}}},
        {std::string(Id::HUALE),
         "Huale",
         {},
         {},
         {{"showAd", interstitial, {}, {}}, {"onQuit", "Quit prompt", {}, {}}}},
        {std::string(Id::XPLODE),
         "Xplode",
         {},
         {{"initialize", {"initComplete", ""}}},
         {{"presentPromotion", "Promotion \"$0\"", {}, {{"promotionDismissed", "$0"}}}}},
        {std::string(Id::ADBUDDIZ), "AdBuddiz", {}, {}, {{"showAd", interstitial, {}, {{"didHideAd", ""}}}}},
        {std::string(Id::FUSE),
         "Fuse",
         {},
         {{"startSession", {"SessionStartReceived", ""}},
          {"checkAdAvailable", {"AdAvailabilityAnswer", R"({"available":true,"error":0})"}}},
         {{"showAd", interstitial, {}, {{"AdDisplayCompleted", ""}, {"DidCloseInterstitial", ""}}}}},
        {std::string(Id::GAMEHOUSE),
         "GameHouse",
         {{"isSupported", true}},
         {{"beginRequestingInterstitialAds", {"AD_RECEIVED", ""}}},
         {{"presentInterstitialAd", interstitial, {{"AD_OPENED", ""}}, {{"AD_CLOSED", ""}}, "Presented"}}},
        {std::string(Id::VUNGLE),
         "Vungle",
         {{"isSupported", true}, {"isAdAvailable", true}},
         {},
         {{"displayAd",
           interstitial,
           {{"AD_STARTED", ""}},
           {{"AD_VIEWED", R"({"watched":15,"length":15})"}, {"AD_FINISHED", R"({"productSheet":false})"}}},
          {"displayIncentivizedAd",
           rewarded,
           {{"AD_STARTED", ""}},
           {{"AD_VIEWED", R"({"watched":30,"length":30})"}, {"AD_FINISHED", R"({"productSheet":false})"}},
           nullptr,
           {{"AD_VIEWED", R"({"watched":6,"length":30})"}, {"AD_FINISHED", R"({"productSheet":false})"}}}}},
        {std::string(Id::APPLOVIN),
         "AppLovin",
         {},
         {{"preloadAd", {"adLoad", R"({"success":true,"type":"$0"})"}}},
         {{"loadAndShowAd", interstitial, {{"adLoad", R"({"success":true,"type":"$0"})"}}, {}},
          {"showPreloadedAd",
           rewarded,
           {},
           {{"adReward", R"({"description":"ACCEPTED"})"}},
           nullptr,
           {{"adReward", R"({"description":"DECLINED_TO_VIEW"})"}}}}},
        {std::string(Id::CHARTBOOST),
         "Chartboost",
         {},
         {},
         {{"showInterstitial", interstitial, {{"didShowInterstitial", "$0"}}, {{"didDismissInterstitial", "$0"}}}}},
        {std::string(Id::HEYZAP), "Heyzap", {}, {}, {{"show", interstitial, {}, {{"hide", ""}}}}},
        {std::string(Id::MOBILECORE),
         "MobileCore",
         {},
         {},
         {{"showOfferwall", "Offer wall", {{"OFFERWALL", "OFFERWALL_SHOWN"}}, {{"OFFERWALL", "OFFERWALL_DISMISSED"}}},
          {"showStickee", "Stickee", {}, {}}},
         false,
         "isStickeeShowing",
         "hideStickee"},
    };
}

}  // namespace

// Walks the table from the top and compares ids exactly, so a different case or a stray character
// finds nothing. The cost is one full table for each lookup, which suits a few calls at startup
// but not a call in a loop.
std::optional<NetworkProfile> networkProfile(std::string_view id)
{
    // The loop itself keeps the temporary table alive until it ends, so the reference into it
    // holds for the whole body.
    for (auto& profile : profiles()) {
        if (profile.id == id) {
            // The entry is a reference, so without the move it would be copied; the rest of the
            // table is thrown away on return.
            return std::move(profile);
        }
    }
    return std::nullopt;
}

// Repeats the ids of the table in profiles() in the same order. Nothing ties the two together, so
// a network added to one has to be added to the other by hand.
std::vector<std::string_view> networkStandInIds()
{
    namespace Id = NetworkIds;
    return {Id::POSTITIAL, Id::ADMOB,    Id::MEDIABRIX,  Id::ADCOLONY, Id::HYPRMX,    Id::SUPERSONIC, Id::APPSPONSOR,
            Id::APPNEXT,   Id::LOOPME,   Id::HUALE,      Id::XPLODE,   Id::ADBUDDIZ,  Id::FUSE,       Id::GAMEHOUSE,
            Id::VUNGLE,    Id::APPLOVIN, Id::CHARTBOOST, Id::HEYZAP,   Id::MOBILECORE};
}

void provideNetworkStandIns(const AdParts& parts)
{
    const auto listed = parts.setup.settings.buildValue(STAND_INS_VALUE);
    if (!listed) {
        return;
    }
    // The value is one text with the ids parted by semicolons.
    for (const auto& id : splitText(*listed, ';')) {
        if (!parts.extensions.isListed(id) || parts.extensions.find(id).available()) {
            continue;
        }
        // An id without a row is passed over silently, with no line in the log, so a misspelled id
        // shows itself by the missing debug line below.
        if (auto profile = networkProfile(id)) {
            parts.extensions.provide(runtime::make<NetworkStandIn>(std::move(*profile), parts.display));
            parts.display.log.debug("Stand-in network: " + id);
        }
    }
}

}  // namespace host
