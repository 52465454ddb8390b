#include "host/ads/RewardAdManager.h"

#include <fmt/format.h>

#include "host/core/ALSettings.h"
#include "host/core/BuildValues.h"
#include "host/core/FileStorage.h"
#include "host/services/ApiClient.h"
#include "host/services/PublisherServices.h"
#include "runtime/display/Container.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/text/TextField.h"

namespace host {

namespace {

constexpr std::string_view NO_SCALE_FORCED = "noScaleForced";

std::string moduleName(std::string_view base, bool landscape)
{
    return std::string(base) + (landscape ? "-l" : "-p");
}

}  // namespace

RewardAdManager::RewardAdManager(const AdParts& parts)
    : settings_(parts.setup.settings), tracking_(parts.tracking), log_(parts.display.log), hooks_(parts.display.hooks),
      delays_(parts.display.delays),
      gameData_(parts.runtime.http, serviceAddress(parts.setup.settings, BuildValues::GAME_DATA_SERVER),
                parts.runtime.wallClock, parts.display.log),
      failure_(parts.display, "rewardFailure", parts.setup.orientation != "portrait",
               parts.setup.settings.is("stg", NO_SCALE_FORCED)),
      success_(parts.display, "rewardSuccess", parts.setup.orientation != "portrait",
               parts.setup.settings.is("stg", NO_SCALE_FORCED)),
      optIn_(parts.display, "brandOptIn", parts.setup.orientation != "portrait",
             parts.setup.settings.is("stg", NO_SCALE_FORCED))
{
    debug("Reward Ad Manager Created v2");
    const bool landscape = parts.setup.orientation != "portrait";
    const auto& files = parts.setup.files;
    const std::string failurePath = files.getFilePath(moduleName("rewardFailure", landscape));
    if (!landscape) {
        debug("Loading:" + failurePath);
    }
    loadOverlay(failure_, failurePath, "reward failure Overlay load complete");
    loadOverlay(success_, files.getFilePath(moduleName("rewardSuccess", landscape)),
                "reward successOverlay load complete");
    loadOverlay(optIn_, files.getFilePath(moduleName("brandOptIn", landscape)), "optIn Overlay load complete");

    const std::string address = gameData_.rewardedAdOrder(
        [this](const nlohmann::json& reply) {
            debug("Rewarded Ad Network jsonReady." + reply.dump());
            if (!reply.is_array()) {
                return;
            }
            // Only written down: the built-in priority list stays in force.
            for (const auto& name : reply) {
                debug("Rewarded Ad Network jsonReady: added " +
                      (name.is_string() ? name.get<std::string>() : name.dump()));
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

void RewardAdManager::loadOverlay(RewardOverlay& overlay, std::string_view module, const std::string& completeLine)
{
    overlay.load(
        std::string(module),
        [this, &overlay, completeLine](runtime::DisplayObject& root) {
            debug(completeLine);
            size(overlay);
            bindChildren(root);
            if (&overlay == &optIn_) {
                screens_ = std::make_unique<OptInScreens>(root);
            }
        },
        [this] { debug("Error loading overlay"); });
}

void RewardAdManager::bindChildren(runtime::DisplayObject& object)
{
    auto* container = dynamic_cast<runtime::Container*>(&object);
    if (!container) {
        return;
    }
    debug(fmt::format("children in optInOverlay: {}", container->numChildren()));
    for (int index = 0; index < container->numChildren(); ++index) {
        auto* child = container->childAt(index);
        const std::string& name = child->name();
        debug("child name: " + name);
        if (index == 0) {
            // Only the first child of each level is searched deeper: art often wraps its parts in one frame.
            debug("We look deeper into initial levels, in case something is buried." + name);
            bindChildren(*child);
        }
        auto* text = dynamic_cast<runtime::TextField*>(child);
        if (text && name == "achievementText") {
            titleTextField_ = text->self<runtime::TextField>();
            text->setText(videoTitle_);
        } else if (text && name == "rewardText") {
            rewardTextField_ = text->self<runtime::TextField>();
            text->setText(bonusOffer_);
        } else if (text && name == "finalRewardText") {
            finalRewardText_ = text->self<runtime::TextField>();
            text->setText(bonusConfirmation_);
        } else if (name == "btn_claimReward") {
            bindButton(*child, &RewardAdManager::userOptIn);
        } else if (name == "btn_cancel") {
            bindButton(*child, &RewardAdManager::userCancel);
        } else if (name == "btn_closeFailure") {
            bindButton(*child, &RewardAdManager::closeFailure);
        } else if (name == "btn_closeConfirmation") {
            bindButton(*child, &RewardAdManager::closeConfirmation);
        }
    }
}

void RewardAdManager::bindButton(runtime::DisplayObject& button, void (RewardAdManager::*command)())
{
    // A button that already answers taps keeps its own handler, as the host's button adapter does.
    if (button.hasListener(runtime::MouseEvents::CLICK)) {
        return;
    }
    button.listen<runtime::MouseEvent>(runtime::MouseEvents::CLICK, &button,
                                       [this, command](runtime::MouseEvent& event) {
                                           event.stopPropagation();
                                           (this->*command)();
                                       });
}

void RewardAdManager::size(RewardOverlay& overlay)
{
    if (const auto scale = overlay.size()) {
        debug(fmt::format("RewardAdManager: Scaling overlay.  Scale:{}", *scale));
    }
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
    replaceTexts();
    provider_ = chooseProvider();
    providerAlive_ = provider_ ? provider_->lifetime() : std::weak_ptr<const int>{};
    if (!provider_) {
        debug("RewardAdManager:: no ad providers found");
        track("isRewardedVideoAvailable-fail-" + type);
        return false;
    }
    return provider_->isRewardedVideoAvailable(videoType_, videoTitle_, bonusOffer_, bonusConfirmation_);
}

void RewardAdManager::replaceTexts()
{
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
    writeTexts();
}

void RewardAdManager::writeTexts()
{
    if (auto field = titleTextField_.lock()) {
        field->setText(videoTitle_);
    }
    if (auto field = rewardTextField_.lock()) {
        field->setText(bonusOffer_);
    }
    if (auto field = finalRewardText_.lock()) {
        field->setText(bonusConfirmation_);
    }
}

AdNetworkBase* RewardAdManager::chooseProvider()
{
    debug("getRewardedVideoProvider");
    track("rewardStats-getRewardedVideoProvider");
    const auto adapters = adProviders_.snapshot();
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
    if (optIn_.onStage()) {
        return;
    }
    if (!optIn_.present()) {
        // Without its opt-in the offer cannot be made: the game hears so at once, and its input stays free.
        debug("RewardAdManager: the opt-in overlay is not loaded, the offer fails");
        notifyGame(bridge::Messages::REWARD_VIDEO_FAIL);
        return;
    }
    size(optIn_);
    if (screens_) {
        debug("RewardAdManager: opt-in on its first screen");
        screens_->show(OptInScreens::Screen::Offer);
    } else {
        debug("RewardAdManager: the opt-in has no screens");
    }
    optIn_.add();
    updateInput();
}

void RewardAdManager::startVideo()
{
    auto* adapter = provider_;
    track("ShowRewardedVideoCalled-" + providerName());
    // A new availability query is needed before the next request.
    provider_ = nullptr;
    providerAlive_.reset();
    adapter->showRewardedVideo();
}

void RewardAdManager::userOptIn()
{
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
    if (optIn_.remove()) {
        updateInput();
    }
    // Once the video has started, its own outcome tells the game.
    if (provider_) {
        notifyGame(bridge::Messages::REWARD_VIDEO_FAIL);
    }
}

void RewardAdManager::customOptIn(bool optIn)
{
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
    optIn_.remove();
    notifyGame(bridge::Messages::REWARD_VIDEO_COMPLETE);
    if (!showOptInFunction_) {
        debug("RewardAdManager: SizingOverlay");
        size(success_);
        debug("RewardAdManager: OverlaySized");
        showResult(success_);
    }
    updateInput();
}

void RewardAdManager::videoFail()
{
    debug("RewardAdManager: Reward Video Failed");
    optIn_.remove();
    notifyGame(bridge::Messages::REWARD_VIDEO_FAIL);
    if (!showOptInFunction_) {
        size(failure_);
        showResult(failure_);
    }
    updateInput();
}

void RewardAdManager::showResult(RewardOverlay& overlay)
{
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
    std::erase_if(closeTimers_, [](const DelayHandle& timer) { return !timer.pending(); });
    // Never cancelled: each timer closes whatever result is up when it ends.
    closeTimers_.push_back(delays_.after(CLOSE_AFTER_MS, [this] { closeFromTimer(); }));
}

void RewardAdManager::closeFromTimer()
{
    debug("RewardAdManager: Closing Overlays from Timer");
    closeConfirmation();
    closeFailure();
    updateInput();
}

void RewardAdManager::closeConfirmation()
{
    if (success_.remove()) {
        updateInput();
    }
}

void RewardAdManager::closeFailure()
{
    if (failure_.remove()) {
        updateInput();
    }
}

void RewardAdManager::updateInput()
{
    const bool held = optIn_.onStage() || success_.onStage() || failure_.onStage();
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
