/*
 * Turns advert requests into calls on the shared binding, and the extension's dismissed and failed
 * reports into words for the game. Those reports arrive through the dispatcher that
 * RewardAdManagerAdquill fills, so that manager must be built before the game can hear an outcome.
 */
#include "host/ads/adquill/InterstitialAdManagerAdquill.h"

namespace host {

InterstitialAdManagerAdquill::InterstitialAdManagerAdquill(runtime::Ref<Adquill> adquill, ServiceLog log,
                                                           std::function<void(std::string_view)> notifyGame)
    : adquill_(std::move(adquill)), log_(std::move(log)), notifyGame_(std::move(notifyGame))
{
    log_.debug("InterstitialAdManagerAdquill:: constructor");
}

void InterstitialAdManagerAdquill::showAd(std::string_view /*location*/, bool /*forced*/)
{
    log_.debug("InterstitialAdManagerAdquill:: showAd");
    // Without a binding the request ends here, and the game gets no failed word either.
    if (adquill_) {
        adquill_->showInterstitialAd();
    }
}

void InterstitialAdManagerAdquill::onInterstitialAdDismissed(AdquillEvent& /*event*/)
{
    log_.debug("InterstitialAdManagerAdquill:: onInterstitialAdDismissed");
    tellGame(INTERSTITIAL_DISMISSED);
}

void InterstitialAdManagerAdquill::onInterstitialAdFailed(AdquillEvent& /*event*/)
{
    log_.debug("InterstitialAdManagerAdquill:: onInterstitialAdFailed");
    tellGame(INTERSTITIAL_FAILED);
}

void InterstitialAdManagerAdquill::tellGame(std::string_view word) const
{
    // Calling an empty std::function would throw, so a host without a listener is skipped.
    if (notifyGame_) {
        notifyGame_(word);
    }
}

}  // namespace host
