#pragma once
/// The interstitial manager of a host whose settings carry `ombra`: every advert request becomes one request to
/// the publisher family's mediation extension, which alone decides which network shows what, and the game hears
/// when an interstitial closed or failed. It keeps no networks, weights or counts and shows nothing by itself.
///
/// It holds the host's one mediation binding, which the rewarded manager shares. Without the extension it
/// still answers every call, and an advert request then does nothing.

#include "host/ads/adquill/Adquill.h"
#include "host/ads/adquill/AdquillEvent.h"
#include "host/core/IAdManagers.h"
#include "host/services/ServiceLog.h"

namespace host {

class InterstitialAdManagerAdquill : public IInterstitialAdManager {
public:
    static constexpr std::string_view INTERSTITIAL_DISMISSED = "interstitialDismissed";
    static constexpr std::string_view INTERSTITIAL_FAILED = "interstitialFailed";

    /// `adquill` may be null when the extension is missing; `notifyGame` sends a word to the hosted game.
    InterstitialAdManagerAdquill(runtime::Ref<Adquill> adquill, ServiceLog log,
                                 std::function<void(std::string_view)> notifyGame);

    void showAd(std::string_view location, bool forced = false) override;
    void receiveGameState(std::string_view) override {}
    void gameEnd() override {}
    /// Adapters that offer themselves are not used: the extension picks the networks.
    void includeAdProvider(AdNetworkBase&) override {}
    void showBackupAd() override {}

    /// The extension's reports about interstitials, heard through the rewarded manager's dispatcher.
    void onInterstitialAdsAvailable(AdquillEvent&) {}
    void onInterstitialAdDismissed(AdquillEvent& event);
    void onInterstitialAdFailed(AdquillEvent& event);

    /// The binding, null when the extension is missing.
    const runtime::Ref<Adquill>& adquill() const { return adquill_; }

private:
    void tellGame(std::string_view word) const;

    runtime::Ref<Adquill> adquill_;
    ServiceLog log_;
    std::function<void(std::string_view)> notifyGame_;
};

}  // namespace host
