/*
 * Runs rewarded adverts through the mediation binding, from the game's query to the word that
 * tells it the outcome. Queries and requests record the current type, which later opt-in answers
 * rely on; a request then either shows the advert or calls the game's opt-in function, whose
 * answer leads to the same `show`. Reports from the extension come back through
 * `eventDispatcher_`, where they set the ready flags, record grants and reach the game as words.
 * `adquillRewardRow` maps a type to its table row, and a type without a row is never available and
 * never shown.
 */
#include "host/ads/adquill/RewardAdManagerAdquill.h"

#include "host/ads/adquill/AdquillRewardSetup.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace host {

namespace {

/// How an absent value reads in a logged or tracked text.
std::string shown(const Adquill::Text& text)
{
    return text.value_or("null");
}

Adquill::Text textOf(const bridge::Value& value)
{
    return value.asText();
}

}  // namespace

RewardAdManagerAdquill::RewardAdManagerAdquill(const ALSettings& settings, InterstitialAdManagerAdquill& interstitials,
                                               ITrackingManager& tracking, ServiceLog log,
                                               std::function<void(std::string_view)> notifyGame)
    : adquill_(interstitials.adquill()), tracking_(tracking), log_(std::move(log)), notifyGame_(std::move(notifyGame))
{
    // Without a binding no dispatcher is made, so the ready flags keep their initial false and
    // every query answers false.
    if (!adquill_) {
        log_.debug("RewardAdManagerAdquill:: no mediation extension, so no rewarded advert can be shown");
        return;
    }
    setUpAdquillRewards(*adquill_, settings, log_);
    listen(interstitials);
    // `listen` creates the dispatcher, so it must run before this line; the handlers are then in
    // place when the binding gets it.
    adquill_->setEventDispatcher(eventDispatcher_);
}

void RewardAdManagerAdquill::listen(InterstitialAdManagerAdquill& interstitials)
{
    eventDispatcher_ = runtime::make<runtime::Object>();
    auto& on = *eventDispatcher_;
    const auto* owner = eventDispatcher_.get();
    // `ready` is a reference to one of this manager's flags and is captured as such, so the event
    // writes straight into the member; `value` is copied.
    const auto flag = [&on, owner](std::string_view type, bool& ready, bool value) {
        on.listen(type, owner, [&ready, value] { ready = value; });
    };
    flag(AdquillEvent::ADQUILL_SUCCESS_REWARDED_AD_READY, readyReward_, true);
    flag(AdquillEvent::ADQUILL_SUCCESS_REWARDED_AD_UNAVAILABLE, readyReward_, false);
    flag(AdquillEvent::ADQUILL_HELPER_REWARDED_AD_READY, readyHelp_, true);
    flag(AdquillEvent::ADQUILL_HELPER_REWARDED_AD_UNAVAILABLE, readyHelp_, false);
    // Both Neutral slots report through the same event, so these handlers need the event itself to
    // read which slot is meant.
    on.listen<AdquillEvent>(AdquillEvent::ADQUILL_NEUTRAL_REWARDED_AD_READY, owner,
                            [this](AdquillEvent& event) { onNeutralReadiness(event, true); });
    on.listen<AdquillEvent>(AdquillEvent::ADQUILL_NEUTRAL_REWARDED_AD_UNAVAILABLE, owner,
                            [this](AdquillEvent& event) { onNeutralReadiness(event, false); });
    // The handlers keep a reference to the table row, not to a loop copy, so `row` has to stay a
    // reference here.
    for (const auto& row : ADQUILL_REWARD_KINDS) {
        on.listen(row.grantedEvent, owner, [this, &row] { onGranted(row); });
        on.listen(row.dismissedEvent, owner, [this, &row] { onDismissed(row); });
        on.listen(row.failedEvent, owner, [this, &row] { onFailed(row); });
    }
    on.listen<AdquillEvent>(AdquillEvent::ADQUILL_VIRTUAL_CURRENCY_GRANTED, owner,
                            [this](AdquillEvent& event) { onCurrencyGranted(event); });
    on.on(AdquillEvent::ADQUILL_INTERSTITIAL_ADS_AVAILABLE, &interstitials,
          &InterstitialAdManagerAdquill::onInterstitialAdsAvailable);
    on.on(AdquillEvent::ADQUILL_INTERSTITIAL_AD_DISMISSED, &interstitials,
          &InterstitialAdManagerAdquill::onInterstitialAdDismissed);
    on.on(AdquillEvent::ADQUILL_INTERSTITIAL_AD_FAILED, &interstitials,
          &InterstitialAdManagerAdquill::onInterstitialAdFailed);
}

// This query also changes state: the type and title it is given are what a following
// `requestRewardedVideo` and the game's opt-in screen use.
bool RewardAdManagerAdquill::isRewardedVideoAvailable(std::string_view vType, std::string_view vTitle,
                                                      std::string_view /*bOffer*/, std::string_view /*bConfirmation*/)
{
    const std::string type(vType);
    log_.debug("isRewardedVideoAvailable:" + type);
    tracking_.trackCustomEvent("isRewardedVideoAvailable-" + type);
    currentVideoType_ = type;
    currentVideoTitle_ = std::string(vTitle);
    const auto* row = adquillRewardRow(type);
    // The plain query asks for the Neutral kind's first slot.
    return row && readyFlag(row->kind, std::string(FIRST_NEUTRAL));
}

// Only the type is remembered here. The title stays that of the last plain query, and the opt-in
// screen will show that one.
bool RewardAdManagerAdquill::isRewardedVideoAvailableFiltered(std::string_view vType, const bridge::Value& filterName)
{
    const std::string type(vType);
    const auto filter = textOf(filterName);
    log_.debug("isRewardedVideoAvailableFiltered:" + type + "-" + shown(filter));
    tracking_.trackCustomEvent("isRewardedVideoAvailableFiltered-" + type + "-" + shown(filter));
    currentVideoType_ = type;
    const auto* row = adquillRewardRow(type);
    return row && readyFlag(row->kind, filter);
}

// Takes no type of its own but uses the one recorded by the last query or filtered request.
void RewardAdManagerAdquill::requestRewardedVideo()
{
    log_.debug("RewardAdManagerAdquill::requestRewardedVideo");
    tracking_.trackCustomEvent("requestRewardedVideo-" + currentVideoType_);
    // A grant left over from an earlier advert would make `onDismissed` report this one as
    // dismissed after a reward even if the player closed it early.
    clearGrant();
    const auto* row = adquillRewardRow(currentVideoType_);
    // A type without a row ends the request with no word to the game.
    if (!row) {
        return;
    }
    const bool neutral = row->kind == AdquillRewardKind::Neutral;
    // Only the Neutral kind has slots to name, and the plain request means its first one.
    const Text slot = neutral ? Text(std::string(FIRST_NEUTRAL)) : std::nullopt;
    request(*row, slot, std::nullopt, slot);
}

void RewardAdManagerAdquill::requestRewardedVideoFiltered(std::string_view vType, const bridge::Value& vFilter)
{
    const std::string type(vType);
    auto filter = textOf(vFilter);
    log_.debug("RewardAdManagerAdquill::requestRewardedVideoFiltered");
    tracking_.trackCustomEvent("requestRewardedVideoFiltered-" + type + "-" + shown(filter));
    currentVideoType_ = type;
    clearGrant();
    const auto* row = adquillRewardRow(type);
    if (!row) {
        return;
    }
    const bool neutral = row->kind == AdquillRewardKind::Neutral;
    // The first slot is filled in before the calls below, so that the network query, the opt-in
    // question and the show all name the same slot.
    if (neutral && !filter) {
        filter = std::string(FIRST_NEUTRAL);
    }
    // The network query gets the filter for the Neutral kind only, while the other two uses get it
    // for each kind.
    request(*row, neutral ? filter : std::nullopt, filter, filter);
}

// Decides between showing at once and asking the player first. The three filters are separate
// because the callers do not name a slot for each of the extension's queries: the plain request
// leaves the opt-in question without one.
void RewardAdManagerAdquill::request(const AdquillRewardRow& row, const Text& networkFilter, const Text& guiFilter,
                                     const Text& showFilter)
{
    if (!adquill_) {
        tellGame(REWARD_VIDEO_FAIL);
        return;
    }
    // Recorded before the game is asked, since `customOptIn` and `customOptInFiltered` put this
    // name into their tracking events.
    currentProvider_ = adquillNetworkName(*adquill_, row.kind, networkFilter);
    // The game's screen is used only if the advert brings no opt-in of its own and the game
    // supplied something callable. A game that never called `supplyRewardUI` therefore goes
    // straight to the advert.
    if (adquillProvidesGUI(*adquill_, row.kind, guiFilter) || !customUIFunction_.asCallable()) {
        show(row, showFilter);
        return;
    }
    // The game asks the player on its own screen first; its answer comes as `customOptIn`.
    log_.debug("RewardAdManager::showCustomOptIn");
    const std::string name = shown(adquillNetworkName(*adquill_, row.kind, showFilter));
    tracking_.trackCustomEvent("rewardStats-showCustomOptIn-" + name);
    tracking_.trackCustomEvent("rewardStats-showCustomOptIn-" + std::string(row.videoType) + "-" + name);
    (*customUIFunction_.asCallable())({bridge::Value(std::string(row.videoType)), bridge::Value(currentVideoTitle_)});
}

void RewardAdManagerAdquill::clearGrant()
{
    rewardGranted_ = false;
    log_.debug("rewardGranted false");
}

void RewardAdManagerAdquill::show(const AdquillRewardRow& row, const Text& filterName)
{
    // Tested here as well as in `request`, because an opt-in answer reaches this method without
    // passing through there.
    if (!adquill_) {
        tellGame(REWARD_VIDEO_FAIL);
        return;
    }
    showAdquillReward(*adquill_, row, filterName);
    // The advert is used up, so the flag stays false until the extension reports the next one
    // ready. `readyFlag` returns a reference, which makes this an assignment to the member.
    readyFlag(row.kind, filterName) = false;
}

void RewardAdManagerAdquill::supplyRewardUI(const bridge::Value& showFunction)
{
    log_.debug("RewardAdManagerAdquill::supplyRewardUI");
    // Any value is stored; whether it can be called is tested at each request, so a later value
    // that is not callable switches the game's opt-in off again.
    customUIFunction_ = showFunction;
}

void RewardAdManagerAdquill::listenForCurrencyEvent(const bridge::Value& cFunction)
{
    log_.debug("RewardAdManagerAdquill::listenForCurrencyEvent");
    currencyFunction_ = cFunction;
}

void RewardAdManagerAdquill::customOptIn(bool optIn)
{
    // For type "standard" and provider "Adquill", a refusal tracks
    // "rewardStats-customOptOut-Adquill" and then "rewardStats-customOptOut-standard-Adquill".
    const std::string word = optIn ? "rewardStats-customOptIn-" : "rewardStats-customOptOut-";
    const std::string provider = shown(currentProvider_);
    log_.debug(word + provider);
    tracking_.trackCustomEvent(word + provider);
    tracking_.trackCustomEvent(word + currentVideoType_ + "-" + provider);
    const auto* row = adquillRewardRow(currentVideoType_);
    // A refusal is tracked and nothing more: no advert is shown and the game gets no word.
    if (optIn && row) {
        // No slot is named, so for the Neutral kind it is the first slot's flag that `show`
        // clears; `customOptInFiltered` is the way to name the second.
        show(*row, std::nullopt);
    }
}

void RewardAdManagerAdquill::customOptInFiltered(bool optIn, const bridge::Value& vFilter)
{
    auto filter = textOf(vFilter);
    const std::string word = "rewardStats-customOptInFiltered-";
    const std::string provider = shown(currentProvider_);
    log_.debug(word + provider);
    tracking_.trackCustomEvent(word + provider);
    tracking_.trackCustomEvent(word + currentVideoType_ + "-" + provider + "-" + shown(filter));
    const auto* row = adquillRewardRow(currentVideoType_);
    if (!optIn || !row) {
        return;
    }
    // A missing filter means the first Neutral slot, as in `requestRewardedVideoFiltered`; for the
    // other kinds it is passed on as it came.
    if (row->kind == AdquillRewardKind::Neutral && !filter) {
        filter = std::string(FIRST_NEUTRAL);
    }
    show(*row, filter);
}

void RewardAdManagerAdquill::showCurrencyOffer()
{
    log_.debug("RewardAdManagerAdquill::showCurrencyOffer");
    if (adquill_) {
        // The outcome is not returned here: coins arrive later as a currency event, handled by
        // `onCurrencyGranted`.
        adquill_->reportAchievement("offer_wall");
    }
}

void RewardAdManagerAdquill::changeMediabrixZone(std::string_view placement, std::string_view rewardTitle,
                                                 std::string_view rewardText, bool useCustomUI, std::string_view zone)
{
    log_.debug("RewardAdManagerAdquill::changeMediabrixZone - " + std::string(placement) + " " +
               std::string(rewardTitle) + " " + std::string(rewardText) + " " + std::string(zone) + " " +
               (useCustomUI ? "true" : "false"));
    // The zone goes into the variables as it stands, so it must be one JSON value and nothing more: a text
    // such as `1, "other": 2` would add variables of its own.
    if (!nlohmann::json::accept(zone)) {
        // Empty text is not a JSON value either, so an empty zone is refused here too.
        log_.debug("RewardAdManagerAdquill::changeMediabrixZone - the zone is not one JSON value; nothing changed");
        return;
    }
    // The zone must bring its own quotes if it is a string: `"abc"` gives `{ "zone": "abc" } `,
    // while a bare abc has already been refused above. A number such as 12 goes in unquoted.
    const std::string variables = "{ \"zone\": " + std::string(zone) + " } ";
    const Text title = std::string(rewardTitle);
    const Text text = std::string(rewardText);
    if (!adquill_) {
        return;
    }
    // Only the achievement and help placements have variables to change; any other, "standard"
    // included, is logged and otherwise ignored.
    if (placement == REWARD_VIDEO_ACHIEVEMENT) {
        adquill_->setSuccessAdsAutoMode(title, text, useCustomUI);
        adquill_->setSuccessAdsVars("mediabrix", variables);
    } else if (placement == REWARD_VIDEO_HELP) {
        adquill_->setHelperAdsAutoMode(title, "Reward:", text, "OK", useCustomUI);
        adquill_->setHelperAdsVars("mediabrix", variables);
    }
}

void RewardAdManagerAdquill::reportGameState(std::string_view state)
{
    log_.debug("RewardAdManagerAdquill::reportGameState - " + std::string(state));
    if (adquill_) {
        adquill_->enterGameScreen(std::string(state), true);
    }
}

void RewardAdManagerAdquill::enableLocalNotificationWithDelay(std::string_view title, std::string_view message,
                                                              int seconds)
{
    if (adquill_) {
        adquill_->enableLocalNotificationWithDelay(std::string(title), std::string(message), seconds);
    }
}

void RewardAdManagerAdquill::reportGameEvent(std::string_view eventName)
{
    log_.debug("logEvent: Send this event to Adquill: " + std::string(eventName));
    if (adquill_) {
        adquill_->reportGameEvent(std::string(eventName));
    }
}

void RewardAdManagerAdquill::registerForNotifications()
{
    if (adquill_) {
        adquill_->enablePushNotifications();
    }
}

// Maps a kind and slot to its flag by reference, so that queries read and `show` clears through
// one rule. The filter counts for the Neutral kind only.
bool& RewardAdManagerAdquill::readyFlag(AdquillRewardKind kind, const Text& filterName)
{
    switch (kind) {
    case AdquillRewardKind::Success:
        return readyReward_;
    case AdquillRewardKind::Helper:
        return readyHelp_;
    case AdquillRewardKind::Neutral:
        // Leaves the switch to choose by filter below. A new kind without a case of its own would
        // end up on the Neutral flags as well.
        break;
    }
    // An absent filter asks for the first slot; any other name than the first is the second.
    return !filterName || *filterName == FIRST_NEUTRAL ? readyStandard_ : readyStandard2_;
}

// The default here is the reverse of the one in `readyFlag`: a report with empty text sets the
// second slot, while a request without a filter means the first. The two rules must not be merged.
void RewardAdManagerAdquill::onNeutralReadiness(const AdquillEvent& event, bool ready)
{
    log_.debug(std::string(ready ? "onNeutralRewardedAdReady-" : "onNeutralRewardedAdUnavailable-") + event.param);
    // A report names its slot; one that names none is the second slot's.
    (event.param == FIRST_NEUTRAL ? readyStandard_ : readyStandard2_) = ready;
}

void RewardAdManagerAdquill::onGranted(const AdquillRewardRow& row)
{
    trackAndLog(std::string(row.grantedTrack));
    // Stays true until the next request calls `clearGrant`, so the dismissal that follows can tell
    // a rewarded advert from an abandoned one.
    rewardGranted_ = true;
    log_.debug("rewardGranted true");
    tellGame(REWARD_VIDEO_COMPLETE);
}

void RewardAdManagerAdquill::onDismissed(const AdquillRewardRow& row)
{
    trackAndLog(std::string(row.dismissedTrack));
    // An advert watched to its reward gives the game "rewardVideoComplete" and then
    // "rewardVideoDismissed"; one closed early gives only "rewardVideoFail".
    tellGame(rewardGranted_ ? REWARD_VIDEO_DISMISSED : REWARD_VIDEO_FAIL);
}

void RewardAdManagerAdquill::onFailed(const AdquillRewardRow& row)
{
    trackAndLog(std::string(row.failedTrack));
    tellGame(REWARD_VIDEO_FAIL);
}

void RewardAdManagerAdquill::onCurrencyGranted(const AdquillEvent& event)
{
    log_.debug("RewardAdManagerAdquill::currencyGranted::" + event.param);
    int amount = 0;
    const auto* begin = event.param.data();
    const auto* end = begin + event.param.size();
    const auto [stop, error] = std::from_chars(begin, end, amount);
    // Both tests are needed: "25" gives 25, "25.5" parses as 25 but stops at the dot, and empty
    // text or a number too large for an int sets `error`. A minus sign is accepted, so "-5" passes
    // as -5.
    if (error != std::errc() || stop != end) {
        // A grant that names no whole amount is not passed on as some other amount.
        log_.debug("RewardAdManagerAdquill::currencyGranted:: not an amount, dropped");
        return;
    }
    // The callback is looked up when the grant arrives, so a game that registers late still hears
    // later grants, but earlier ones are not kept for it.
    if (const auto* callback = currencyFunction_.asCallable()) {
        (*callback)({bridge::Value(amount)});
    } else {
        log_.debug("RewardAdManagerAdquill::currencyGranted:: nobody listens, dropped");
    }
}

void RewardAdManagerAdquill::trackAndLog(const std::string& name)
{
    tracking_.trackCustomEvent(name);
    log_.debug(name);
}

void RewardAdManagerAdquill::tellGame(std::string_view word) const
{
    // The listener is optional, and calling an empty std::function would throw.
    if (notifyGame_) {
        notifyGame_(word);
    }
}

}  // namespace host
