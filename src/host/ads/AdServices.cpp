/*
 * Builds the ad managers and network adapters over the publisher's services, handing each the same
 * bundle of set-up, extensions, tracking, display parts and runtime. The caller's family flag
 * picks between the Adquill pair and the weighted and priority managers.
 */
#include "host/ads/AdServices.h"

#include "host/ads/InterstitialAdManager.h"
#include "host/ads/RewardAdManager.h"

#include <algorithm>

#include "host/ads/adapters/AdNetworks.h"
#include "host/ads/adapters/NetworkStandIns.h"
#include "host/ads/adquill/Adquill.h"
#include "host/ads/adquill/AdquillManagers.h"

namespace host {

bool AdServices::standsInElsewhere(std::string_view id) const
{
    // The Adquill extension is checked by itself because its id comes from outside the network
    // list.
    const auto networks = networkStandInIds();
    return id == Adquill::EXTENSION_ID || std::find(networks.begin(), networks.end(), id) != networks.end();
}

AdParts AdServices::adParts(ServiceSetup& setup)
{
    return {setup, extensions(setup), tracking(), parts(setup), serviceRuntime()};
}

std::unique_ptr<IInterstitialAdManager> AdServices::makeInterstitials(ServiceSetup& setup, bool publisherFamily)
{
    if (publisherFamily) {
        return makeAdquillInterstitials(adParts(setup));
    }
    return std::make_unique<InterstitialAdManager>(adParts(setup));
}

std::unique_ptr<IRewardAdManager> AdServices::makeRewards(ServiceSetup& setup, bool publisherFamily)
{
    if (publisherFamily) {
        return makeAdquillRewards(adParts(setup));
    }
    return std::make_unique<RewardAdManager>(adParts(setup));
}

std::unique_ptr<AdNetworkBase> AdServices::makeAdNetwork(ServiceSetup& setup, std::string_view key)
{
    // The `host::` qualifier is needed: inside this member the bare name would find the member
    // itself and hide the free function.
    return host::makeAdNetwork(adParts(setup), key);
}

}  // namespace host
