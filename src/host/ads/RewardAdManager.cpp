/*
 * Runs a rewarded video from the availability query to the outcome. The query stores the texts and
 * chooses an adapter; the request then offers the video through the built-in opt-in, the game's
 * own screen or the network's own; consent starts the video, and success or failure comes back as
 * a separate call. The chosen adapter is shared state: it is kept from the query until the video
 * starts, then cleared, so a new query must come before the next video. Input counts as held while
 * an overlay is on stage, which is worked out again after overlays change.
 */
#include "host/ads/RewardAdManager.h"

#include "host/ads/RewardedOrder.h"
#include "host/core/ALSettings.h"
#include "host/core/BuildValues.h"
#include "host/services/ApiClient.h"
#include "host/services/PublisherServices.h"

namespace host {

RewardAdManager::RewardAdManager(const AdParts& parts)
    : settings_(parts.setup.settings), tracking_(parts.tracking), log_(parts.display.log), hooks_(parts.display.hooks),
      delays_(parts.display.delays),
      gameData_(parts.runtime.http, serviceAddress(parts.setup.settings, BuildValues::GAME_DATA_SERVER),
                parts.runtime.wallClock, parts.display.log)
{
    debug("Reward Ad Manager Created v2");
    // The overlays report taps through these callbacks, which hold `this`. They are made before
    // the first query, so they start with the initial texts and `replaceTexts` refreshes them
    // later.
    overlays_ =
        std::make_unique<RewardOverlays>(parts,
                                         RewardOverlays::Answers{.claim = [this] { userOptIn(); },
                                                                 .cancel = [this] { userCancel(); },
                                                                 .closeFailure = [this] { closeFailure(); },
                                                                 .closeConfirmation = [this] { closeConfirmation(); }},
                                         texts());

    const std::string address = gameData_.rewardedAdOrder(
        [this](const nlohmann::json& reply) {
            debug("Rewarded Ad Network jsonReady." + reply.dump());
            // The names are written to the log; the order in which adapters are tried comes from
            // `PRIORITY` in `chooseProvider`.
            for (const auto& name : rewardedOrderNames(reply).value_or(std::vector<std::string>{})) {
                debug("Rewarded Ad Network jsonReady: added " + name);
            }
        },
        [this](const nlohmann::json& details) {
            if (details.value("error", "") == ApiClient::NOT_JSON) {
                log_.trace("RewardAdManager: error getting needed information from json data");
            } else {
                debug("RewardAdManager: error receiving json data");
            }
        });
    debug("Rewarded Ad flow request:" + address);
}

RewardAdManager::~RewardAdManager() = default;

RewardOverlays::Texts RewardAdManager::texts() const
{
    return {.title = videoTitle_, .offer = bonusOffer_, .confirmation = bonusConfirmation_};
}

std::string RewardAdManager::providerName() const
{
    return provider_ ? provider_->networkName.value_or("null") : "null";
}

void RewardAdManager::notifyGame(std::string_view word) const
{
    if (hooks_.notifyGame) {
        hooks_.notifyGame(word);
    }
}

bool RewardAdManager::isRewardedVideoAvailable(std::string_view videoType, std::string_view videoTitle,
                                               std::string_view bonusOffer, std::string_view bonusConfirmation)
{
    adProviders_.prune();
    const std::string type(videoType);
    debug("Rewarded Media Video Type:" + type);
    track("isRewardedVideoAvailable-" + type);
    videoType_ = type;
    videoTitle_ = videoTitle;
    bonusOffer_ = bonusOffer;
    bonusConfirmation_ = bonusConfirmation;
    // This must come before the choice, because the adapters are given the finished texts when
    // they are asked.
    replaceTexts();
    provider_ = chooseProvider();
    // The token is kept with the pointer so that later steps can tell whether the adapter still
    // exists.
    providerAlive_ = provider_ ? provider_->lifetime() : std::weak_ptr<const int>{};
    if (!provider_) {
        debug("RewardAdManager:: no ad providers found");
        track("isRewardedVideoAvailable-fail-" + type);
        return false;
    }
    // The chosen adapter is asked once more, and this second answer goes to the game. It stays
    // chosen even if it now says no.
    return provider_->isRewardedVideoAvailable(videoType_, videoTitle_, bonusOffer_, bonusConfirmation_);
}

void RewardAdManager::replaceTexts()
{
    // Texts are settled in two steps. The marker `REPLACE` becomes the default text, and a setting
    // under `mbr` then replaces a text that equals the default. A text of the game's own is
    // therefore kept, while one that happens to match the default can still be replaced. The
    // confirmation has no such setting.
    if (videoTitle_ == REPLACE) {
        videoTitle_ = DEFAULT_TITLE;
    }
    if (bonusOffer_ == REPLACE) {
        bonusOffer_ = DEFAULT_OFFER;
    }
    if (bonusConfirmation_ == REPLACE) {
        bonusConfirmation_ = DEFAULT_CONFIRMATION;
    }
    if (const auto title = settings_.getSubSetting("mbr", "achievementText"); title && videoTitle_ == DEFAULT_TITLE) {
        videoTitle_ = *title;
    }
    if (const auto offer = settings_.getSubSetting("mbr", "rewardText"); offer && bonusOffer_ == DEFAULT_OFFER) {
        bonusOffer_ = *offer;
    }
    debug("Updating Text.  Video Title:" + videoTitle_);
    overlays_->setTexts(texts());
}

AdNetworkBase* RewardAdManager::chooseProvider()
{
    debug("getRewardedVideoProvider");
    track("rewardStats-getRewardedVideoProvider");
    const auto adapters = adProviders_.snapshot();
    // The outer loop runs over the priorities, so rank decides and registration order matters only
    // between adapters of the same name. An adapter whose name is not in `PRIORITY` is never
    // chosen.
    for (const auto wanted : PRIORITY) {
        const std::string name(wanted);
        debug("find: " + name);
        for (auto* adapter : adapters) {
            debug("check: " + adapter->networkName.value_or("null"));
            if (adapter->networkName != name) {
                continue;
            }
            track("rewardStats-check-" + name);
            if (adapter->isRewardedVideoAvailable(videoType_, videoTitle_, bonusOffer_, bonusConfirmation_)) {
                track("rewardStats-" + name + "-success");
                debug("found:" + name);
                return adapter;
            }
            track("rewardStats-" + name + "-fail");
        }
    }
    return nullptr;
}

void RewardAdManager::requestRewardedVideo()
{
    debug("RewardAdManager::requestRewardedVideo");
    track("requestRewardedVideo-" + videoType_);
    // Clearing the pointer here sends a vanished adapter down the same path as no adapter: the
    // game is told of the failure at once.
    if (providerAlive_.expired()) {
        provider_ = nullptr;
    }
    if (!provider_) {
        debug("No rewarded video providers found");
        track("requestRewardedVideo-noproviders");
        notifyGame(bridge::Messages::REWARD_VIDEO_FAIL);
        return;
    }
    if (provider_->includesRewardUI()) {
        // That network shows its own screens and tells the game the outcome itself.
        startVideo();
        return;
    }
    const std::string name = providerName();
    // A function supplied by the game takes the place of the built-in opt-in. It gets the video's
    // type and title, and the game's choice comes back through `customOptIn`.
    if (showOptInFunction_) {
        debug("RewardAdManager::showCustomOptIn");
        track("rewardStats-showCustomOptIn-" + name);
        track("rewardStats-showCustomOptIn-" + videoType_ + "-" + name);
        showOptInFunction_({videoType_, videoTitle_});
        return;
    }
    debug("RewardAdManager::showOptIn");
    track("rewardStats-showOptIn-" + name);
    track("rewardStats-showOptIn-" + videoType_ + "-" + name);
    showOptIn();
}

void RewardAdManager::showOptIn()
{
    // A second request while the offer is up leaves it on its current screen and sends the game
    // nothing.
    if (overlays_->optIn().onStage()) {
        return;
    }
    if (!overlays_->optIn().present()) {
        // Without its opt-in the offer cannot be made: the game hears so at once, and its input stays free.
        debug("RewardAdManager: the opt-in overlay is not loaded, the offer fails");
        notifyGame(bridge::Messages::REWARD_VIDEO_FAIL);
        return;
    }
    overlays_->size(overlays_->optIn());
    if (auto* screens = overlays_->screens()) {
        debug("RewardAdManager: opt-in on its first screen");
        // The screens keep their state between uses, and an earlier run may have ended on the
        // claim or the decline, so the first one is set again before the overlay is added.
        screens->show(OptInScreens::Screen::Offer);
    } else {
        debug("RewardAdManager: the opt-in has no screens");
    }
    overlays_->optIn().add();
    updateInput();
}

void RewardAdManager::startVideo()
{
    // The adapter is copied because the member is cleared before the call. An outcome or a cancel
    // that arrives during `showRewardedVideo` then finds no adapter on offer. Callers must have
    // checked that `provider_` is set and alive, and tracking comes first because it reads the
    // name from it.
    auto* adapter = provider_;
    track("ShowRewardedVideoCalled-" + providerName());
    // A new availability query is needed before the next request.
    provider_ = nullptr;
    providerAlive_.reset();
    adapter->showRewardedVideo();
}

void RewardAdManager::userOptIn()
{
    // The opt-in stays visible after consent, so the claim button can be tapped again. The cleared
    // provider makes the second tap do nothing, and one offer starts one video.
    if (!provider_ || providerAlive_.expired()) {
        debug("RewardAdManager::userOptIn: the video has already been started");
        return;
    }
    debug("RewardAdManager::userOptIn");
    track("rewardStats-userOptIn-" + providerName());
    // The opt-in stays up on its claim screen, holding the game's input, until the outcome arrives.
    startVideo();
}

void RewardAdManager::userCancel()
{
    debug("RewardAdManager::userCancel");
    track("rewardStats-userCancel-" + providerName());
    if (overlays_->optIn().remove()) {
        updateInput();
    }
    // Once the video has started, its own outcome tells the game.
    if (provider_) {
        // The adapter is not cleared on a cancel, so the game can request the video again without
        // a new query.
        notifyGame(bridge::Messages::REWARD_VIDEO_FAIL);
    }
}

void RewardAdManager::customOptIn(bool optIn)
{
    // Covers a choice that arrives twice, before a query found an adapter, or after the adapter
    // has gone.
    if (!provider_ || providerAlive_.expired()) {
        debug("RewardAdManager::customOptIn: no video is on offer");
        return;
    }
    const std::string name = providerName();
    if (optIn) {
        debug("rewardStats-customOptIn-" + name);
        track("rewardStats-customOptIn-" + name);
        track("rewardStats-customOptIn-" + videoType_ + "-" + name);
        startVideo();
        return;
    }
    // The game made the choice itself, so it is not told; the adapter stays chosen.
    debug("rewardStats-customOptOut-" + name);
    track("rewardStats-customOptOut-" + name);
    track("rewardStats-customOptOut-" + videoType_ + "-" + name);
}

void RewardAdManager::videoSuccess()
{
    debug("RewardAdManager: Reward Video Success");
    // The opt-in comes down before the result goes up, and input is worked out once at the end.
    // When one overlay follows the other, input stays held throughout with no short release
    // between them.
    overlays_->optIn().remove();
    notifyGame(bridge::Messages::REWARD_VIDEO_COMPLETE);
    // A game with its own opt-in also presents its own result, so the built-in one is left out and
    // the game gets just the message.
    if (!showOptInFunction_) {
        debug("RewardAdManager: SizingOverlay");
        overlays_->size(overlays_->success());
        debug("RewardAdManager: OverlaySized");
        showResult(overlays_->success());
    }
    updateInput();
}

void RewardAdManager::videoFail()
{
    debug("RewardAdManager: Reward Video Failed");
    overlays_->optIn().remove();
    // The game is told before the overlay is tried, so the message goes out even when the failure
    // overlay is not loaded.
    notifyGame(bridge::Messages::REWARD_VIDEO_FAIL);
    if (!showOptInFunction_) {
        overlays_->size(overlays_->failure());
        showResult(overlays_->failure());
    }
    updateInput();
}

void RewardAdManager::showResult(RewardOverlay& overlay)
{
    // A result that is already up is left alone and gets no second timer.
    if (overlay.onStage()) {
        return;
    }
    if (!overlay.present()) {
        debug("RewardAdManager: result overlay not loaded, nothing to show");
        return;
    }
    debug("RewardAdManager: adding stage overlay");
    overlay.add();
    debug("RewardAdManager: stage overlay added");
    debug("RewardAdManager: Starting Close Timer");
    // Handles of finished timers are dropped before a new one is added, which keeps the list from
    // growing with each video.
    std::erase_if(closeTimers_, [](const DelayHandle& timer) { return !timer.pending(); });
    // Never cancelled: each timer closes whatever result is up when it ends.
    closeTimers_.push_back(delays_.after(CLOSE_AFTER_MS, [this] { closeFromTimer(); }));
}

void RewardAdManager::closeFromTimer()
{
    debug("RewardAdManager: Closing Overlays from Timer");
    // The timer does not know which result it was started for, so it closes both kinds. Closing
    // one that is not on stage has no effect.
    closeConfirmation();
    closeFailure();
    updateInput();
}

void RewardAdManager::closeConfirmation()
{
    // The close button and the timer may both get here; input is worked out again only when the
    // overlay was really taken down.
    if (overlays_->success().remove()) {
        updateInput();
    }
}

void RewardAdManager::closeFailure()
{
    if (overlays_->failure().remove()) {
        updateInput();
    }
}

void RewardAdManager::updateInput()
{
    const bool held = overlays_->anyOnStage();
    // Only a change is acted on, so callers may call this after each step without checking the
    // state first.
    if (held == inputStopped_) {
        return;
    }
    inputStopped_ = held;
    // Our games draw through the runtime's own display tree: each overlay's shield holds their taps.
    debug(held ? "RewardAdManager: stopInput, the overlay's shield holds the game's input"
               : "RewardAdManager: resumeInput, the game takes input again");
}

void RewardAdManager::supplyRewardUI(const bridge::Value& showFunction)
{
    debug("RewardAdManager:supplyRewardUI");
    const auto* callable = showFunction.asCallable();
    // A value that is not callable stores an empty function, which brings the built-in opt-in and
    // result overlays back.
    showOptInFunction_ = callable ? *callable : bridge::Callable{};
}

void RewardAdManager::includeAdProvider(AdNetworkBase& adProvider)
{
    adProviders_.add(adProvider);
}

void RewardAdManager::pause()
{
    debug("RewardAdManager - pause");
    adProviders_.prune();
    // The loop runs over a copy, so an adapter that registers another during the call does not
    // disturb it.
    for (auto* adapter : adProviders_.snapshot()) {
        adapter->pause();
    }
}

void RewardAdManager::resume()
{
    debug("RewardAdManager - resume");
    adProviders_.prune();
    for (auto* adapter : adProviders_.snapshot()) {
        adapter->resume();
    }
}

}  // namespace host
