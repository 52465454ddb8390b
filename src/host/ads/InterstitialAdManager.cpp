/*
 * Decides for each interstitial request whether an advert is due, picks an adapter and asks it to
 * show. The weights arrive through a callback after construction, and until then the draw answers
 * with the primary network's name. A request passes a fixed row of checks, then becomes open with
 * a current network. A later failure report comes back through `showBackupAd`, which needs that
 * open request and works through other adapters. Adapter pointers are kept beside weak lifetime
 * tokens, so one that has gone is noticed before it is called.
 */
#include "host/ads/InterstitialAdManager.h"

#include <cmath>

#include <fmt/format.h>

#include "host/ads/Utility.h"
#include "host/core/ALSettings.h"
#include "host/core/AppContext.h"
#include "host/core/BuildValues.h"
#include "host/core/DeviceExtensions.h"
#include "host/core/HostPlatform.h"
#include "host/services/ApiClient.h"
#include "host/services/PublisherServices.h"

namespace host {

namespace {

/// A setting's text as a number, as the skip count reads it: nothing that is no number.
double numberOf(const std::optional<std::string>& text)
{
    // An absent setting counts as 0, which means no requests are skipped.
    if (!text) {
        return 0;
    }
    try {
        std::size_t used = 0;
        const double value = std::stod(*text, &used);
        // The whole text must be used up: "12x" parses as 12 but uses two of three characters, so
        // it counts as 0. Infinity and NaN count as 0 too, since a skip count of infinity would
        // never run down.
        return used == text->size() && std::isfinite(value) ? value : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

InterstitialAdManager::InterstitialAdManager(const AdParts& parts)
    : settings_(parts.setup.settings), platform_(parts.setup.platform), deviceStore_(parts.setup.deviceStore),
      gameServices_(parts.setup.gameServices), retention_(parts.setup.retention), useRateBox_(parts.setup.useRateBox),
      tracking_(parts.tracking), random_(parts.runtime.random), log_(parts.display.log),
      gameData_(parts.runtime.http, serviceAddress(parts.setup.settings, BuildValues::GAME_DATA_SERVER),
                parts.runtime.wallClock, parts.display.log)
{
    debug("Intersitial Ad Manager Created");
    const std::string platformName = parts.setup.context ? parts.setup.context->getPlatformName() : "unknown";
    // Both callbacks capture `this` and run when the service answers. Adapters that should appear
    // in the pick lists must have registered by then, because the reply is filtered against the
    // names registered at that moment.
    const std::string address = gameData_.networkWeights(
        platformName, parts.setup.orientation, settings_.applicationId(), parts.setup.extensions.getTovid(),
        [this](const nlohmann::json& reply) { readWeights(reply); },
        [this](const nlohmann::json& details) {
            if (details.value("error", "") == ApiClient::NOT_JSON) {
                log_.trace("error getting needed information from json data");
            } else {
                debug("error receiving json data");
            }
        });
    debug("ad provider request:" + address);
    if (settings_.has("ask")) {
        adSkipCount_ = numberOf(settings_.getSetting("ask"));
    }
    // With `qui` set to "true" at least one request is skipped, but a count already given by `ask`
    // is not raised: `ask` 3 stays 3, while a missing or unreadable `ask` becomes 1.
    if (settings_.is("qui", "true") && adSkipCount_ == 0) {
        adSkipCount_ = 1;
    }
}

void InterstitialAdManager::readWeights(const nlohmann::json& reply)
{
    // Pruning comes first so that the name check below sees living adapters only. A name that
    // fails the check gets no entries in the pick lists.
    adProviders_.prune();
    const auto registered = [this](std::string_view name) { return adProviders_.find(std::string(name)) != nullptr; };
    if (const auto fault = weights_.read(reply, registered, [this](const std::string& line) { debug(line); })) {
        log_.trace("error getting needed information from json data: " + *fault);
    }
}

void InterstitialAdManager::showAd(std::string_view location, bool forcedView)
{
    // The state of the previous request is cleared before the first check. A request that ends
    // early therefore leaves no open chain, and a late failure report from the previous advert is
    // ignored.
    adProviders_.prune();
    backupCount_ = 0;
    lastLocation_ = location;
    failedNetworks_.emplace();
    requestOpen_ = false;
    // A fraction counts as a whole extra skip: 1.5 skips at 1.5 and at 0.5, then stands at -0.5
    // and lets the next request through. Skipped requests return before `adCount_` rises, so they
    // do not bring the newsletter's turn nearer.
    if (adSkipCount_ > 0) {
        debug(fmt::format("Skipping ad because of ad skip count:{}", adSkipCount_));
        adSkipCount_ -= 1;
        return;
    }
    ++adCount_;
    auto* services = gameServices_ ? gameServices_() : nullptr;
    // A forced view overrides this veto alone. The skip count above and the rate prompt,
    // newsletter and device switch below still apply to it.
    if (services && services->disableAds()) {
        debug("Skipping ad because of game service said so.");
        if (!forcedView) {
            return;
        }
        debug("Except we don't, it was a forced view.  Showing anyways.");
    }
    if (ratePromptTakesTurn()) {
        return;
    }
    // The test is for equality, so the sign-up gets one chance, at the eighth request that was not
    // skipped. If it does not show itself, the request goes on to an advert.
    if (adCount_ == EMAIL_SIGN_UP_REQUEST) {
        debug("IntersitialAdManager: Checking for email opt-in");
        auto* retention = retention_ ? retention_() : nullptr;
        if (retention && retention->showEmailSignUpAd()) {
            debug("IntersitialAdManager: Skipping ad because we are showing email sign up.");
            return;
        }
    }
    if (adsDisabledOnDevice()) {
        debug("Ads disabled by the power of the dragon!");
        return;
    }
    debug(fmt::format("ShowAd Request. Ad Number:{}", adCount_));
    if (adProviders_.empty()) {
        debug("No Ad Providers Available");
        return;
    }
    // In this mode the first pick is uniform over the registered adapters and the weights play no
    // part. In other modes a name is drawn first and then matched to an adapter.
    if (weights_.networkMode() == NetworkWeights::ALL) {
        debug(fmt::format("number of providers:{}", adProviders_.size()));
        const auto index = drawIndex(random_.next(), adProviders_.size());
        debug(fmt::format("pick num:{}", index));
        currentNetwork_ = &adProviders_[index];
    } else {
        const auto name = selectNetwork();
        debug("selecting network.  Trying for:" + name.value_or("null"));
        currentNetwork_ = networkNamed(name);
    }
    // Null means that no adapter carries the drawn name and the default one is gone. The request
    // ends here without having been opened.
    if (!currentNetwork_) {
        return;
    }
    currentAlive_ = currentNetwork_->lifetime();
    tracking_.trackCustomEvent("AdCalled-" + currentNetwork_->networkName.value_or("null"));
    // The request is opened before the adapter is called, so that a failure reported during the
    // call itself still starts a backup.
    requestOpen_ = true;
    currentNetwork_->showAd(lastLocation_);
}

bool InterstitialAdManager::ratePromptTakesTurn()
{
    if (!useRateBox_ || !useRateBox_()) {
        return false;
    }
    debug("incrementing rate box");
    // The conditions are read before and after the event is counted. The prompt takes the turn
    // only on the request that changes them from unmet to met; once they are met beforehand,
    // adverts go on as usual.
    const bool metBefore = ratingConditionsMet();
    if (platform_.hasExtension(ExtensionIds::RATE_PROMPT)) {
        try {
            // An error here is logged and not passed on, so a failing prompt cannot stop the
            // advert request.
            platform_.callExtension(ExtensionIds::RATE_PROMPT, "incrementEventCount", {});
        } catch (const std::exception& error) {
            debug(std::string("rate prompt: ") + error.what());
        }
    }
    return !metBefore && ratingConditionsMet();
}

bool InterstitialAdManager::ratingConditionsMet()
{
    if (!platform_.hasExtension(ExtensionIds::RATE_PROMPT)) {
        return false;
    }
    try {
        return platform_.callExtension(ExtensionIds::RATE_PROMPT, "areRatingConditionsMet", {})
            .asBool()
            .value_or(false);
    } catch (const std::exception&) {
        return false;
    }
}

bool InterstitialAdManager::adsDisabledOnDevice() const
{
    // Without a device store (setting `dso` "skip") the switch reads as empty.
    if (!deviceStore_) {
        return false;
    }
    const auto& data = deviceStore_->data();
    // The key is built from the application id, so an id of "game" reads `air.game_disableAds`.
    // Any value other than the exact text "true" leaves adverts on.
    const auto found = data.find("air." + settings_.applicationId() + "_disableAds");
    return found != data.end() && found->second == "true";
}

std::optional<std::string> InterstitialAdManager::selectNetwork()
{
    return weights_.select([this] { return random_.next(); }, [this](const std::string& line) { debug(line); });
}

AdNetworkBase* InterstitialAdManager::networkNamed(const std::optional<std::string>& name)
{
    if (auto* found = adProviders_.find(name)) {
        debug("found network");
        return found;
    }
    debug("network not found, using default");
    // This is also where a drawn "default" or an unset name ends up, unless an adapter carries
    // that very name. The token is checked because the default adapter may have gone while others
    // remain.
    return defaultAlive_.expired() ? nullptr : defaultProvider_;
}

void InterstitialAdManager::showBackupAd()
{
    adProviders_.prune();
    // `currentAlive_` is tested before the name of the current network is read below, since the
    // pointer alone does not show whether the adapter still exists.
    if (!requestOpen_ || !failedNetworks_ || !currentNetwork_ || currentAlive_.expired()) {
        debug("showing backup ad: no request is open, nothing to back up");
        return;
    }
    debug(fmt::format("showing backup ad. provider count:{}", backupCount_));
    failedNetworks_->push_back(currentNetwork_->networkName.value_or("null"));
    ++backupCount_;
    // The sixth count ends the chain, as 6 is above `MOST_BACKUPS`. The same limit ends the
    // recursion further down, because each call raises the count first.
    if (backupCount_ > MOST_BACKUPS) {
        debug("Unable to show an ad");
        requestOpen_ = false;
        return;
    }
    // The weighted draw can return a failed name again, so it is repeated up to 100 times until a
    // name outside `failedNetworks_` comes up. An unset name is never held to have failed and goes
    // straight to the default adapter.
    for (int draw = 0; draw < BACKUP_DRAWS; ++draw) {
        const auto name = selectNetwork();
        const std::string shown = name.value_or("null");
        bool failedBefore = false;
        for (const auto& failed : *failedNetworks_) {
            if (name && failed == *name) {
                debug("Network:" + shown + " has already failed.  Trying for another.");
                failedBefore = true;
            }
        }
        if (failedBefore) {
            continue;
        }
        currentNetwork_ = networkNamed(name);
        if (!currentNetwork_) {
            requestOpen_ = false;
            return;
        }
        currentAlive_ = currentNetwork_->lifetime();
        currentNetwork_->showAd(lastLocation_);
        return;
    }
    // Reached when each draw gave a failed name. The count now serves as a position in the
    // shuffled list: after the first failure it is 1, so the second adapter is taken and the count
    // moves on to 2.
    if (static_cast<std::size_t>(backupCount_) >= adProviders_.size()) {
        debug("no more backup ad providers.");
        requestOpen_ = false;
        return;
    }
    auto& fallback = adProviders_[static_cast<std::size_t>(backupCount_)];
    ++backupCount_;
    debug("selected:" + fallback.networkName.value_or("null"));
    if (fallback.networkName == weights_.networkMode()) {
        debug("This the primary network.  Selecting another.");
        showBackupAd();
        return;
    }
    // The fallback is asked without becoming the current network, so its failure reports the one before it.
    fallback.showAd(lastLocation_);
}

void InterstitialAdManager::receiveGameState(std::string_view gameState)
{
    debug("IntersitialAdManager::receiveGameState : " + std::string(gameState));
    if (const auto listed = settings_.getSetting("gta")) {
        for (const auto& state : splitText(*listed, ',')) {
            // The location sent is the state with the suffix, so "menu" asks for "menu_autoAd".
            // The break keeps a state that is listed twice from asking for two adverts.
            if (state == gameState) {
                showAd(std::string(gameState) + std::string(AUTO_AD_SUFFIX));
                break;
            }
        }
    }
    adProviders_.prune();
    for (auto* adapter : adProviders_.snapshot()) {
        adapter->receiveGameState(gameState);
    }
}

void InterstitialAdManager::includeAdProvider(AdNetworkBase& adProvider)
{
    adProviders_.prune();
    // The default is the first adapter to join an empty list. If the earlier ones have all gone,
    // the next to register takes that place. It is recorded before the shuffle, which would
    // otherwise lose track of who came first.
    if (adProviders_.empty()) {
        defaultProvider_ = &adProvider;
        defaultAlive_ = adProvider.lifetime();
    }
    adProviders_.add(adProvider);
    shuffle();
}

void InterstitialAdManager::shuffle()
{
    Utility::shuffleKnuth(
        adProviders_.size(), [this] { return random_.next(); },
        [this](std::size_t first, std::size_t second) { adProviders_.swap(first, second); });
}

AdNetworkBase* InterstitialAdManager::getMoreGamesProvider()
{
    adProviders_.prune();
    debug("getMoreGamesProvider");
    // Shuffling before the search varies which adapter is found when several offer more games. It
    // also changes the order that `showBackupAd` uses for its picks by position.
    shuffle();
    for (auto* adapter : adProviders_.snapshot()) {
        if (adapter->isSupportsMoreGames()) {
            debug("found:" + adapter->networkName.value_or("null"));
            return adapter;
        }
    }
    return nullptr;
}

bool InterstitialAdManager::isSupportsMoreGames()
{
    moreGamesProvider_ = getMoreGamesProvider();
    return moreGamesProvider_ && moreGamesProvider_->isSupportsMoreGames();
}

void InterstitialAdManager::showMoreGames()
{
    // The check chooses a provider afresh and stores it, so the pointer used in the next line
    // comes from this same call and not from an earlier one.
    if (isSupportsMoreGames()) {
        moreGamesProvider_->showMoreGames();
    }
}

}  // namespace host
