#include "host/ads/adquill/AdquillManagers.h"

#include <stdexcept>

#include "host/ads/adquill/AdquillStandIn.h"
#include "host/ads/adquill/InterstitialAdManagerAdquill.h"
#include "host/ads/adquill/RewardAdManagerAdquill.h"
#include "host/core/ALSettings.h"
#include "host/services/gameservices/StandInKits.h"

namespace host {

namespace {

/// Provides the extension's stand-in when the build's values switch it on; it is found only if listed too.
void provideStandIn(const AdParts& parts)
{
    const auto listed = parts.setup.settings.buildValue(STAND_INS_VALUE);
    if (!listed) {
        return;
    }
    for (const auto& id : splitText(*listed, ';')) {
        if (id == Adquill::EXTENSION_ID) {
            parts.extensions.provide(makeAdquillStandIn(parts.display));
            parts.display.log.debug("Stand-in kit: " + id);
        }
    }
}

}  // namespace

std::unique_ptr<IInterstitialAdManager> makeAdquillInterstitials(const AdParts& parts)
{
    provideStandIn(parts);
    runtime::Ref<Adquill> adquill;
    try {
        adquill = Adquill::make(parts.extensions);
    } catch (const runtime::ExtensionError& error) {
        // Start-up's own words for managers that cannot be made; the pair still answers every call, so that
        // adverts do nothing, rewarded requests fail and the rest of the game-state routing runs.
        parts.display.log.debug("Error initializing ad managers!!");
        parts.display.log.debug(error.what());
    }
    return std::make_unique<InterstitialAdManagerAdquill>(std::move(adquill), parts.display.log,
                                                          parts.display.hooks.notifyGame);
}

std::unique_ptr<IRewardAdManager> makeAdquillRewards(const AdParts& parts)
{
    auto* interstitials = dynamic_cast<InterstitialAdManagerAdquill*>(parts.setup.interstitials);
    if (!interstitials) {
        throw std::runtime_error("the publisher family's rewarded manager needs its interstitial manager");
    }
    return std::make_unique<RewardAdManagerAdquill>(parts.setup.settings, *interstitials, parts.tracking,
                                                    parts.display.log, parts.display.hooks.notifyGame);
}

}  // namespace host
