#pragma once
/// The host services of a build that carries ad mediation: the publisher's services, and on top of them the
/// interstitial and rewarded-video managers (the publisher family's pair when setting `ombra` is present) and
/// one adapter for each ad network whose settings key is present.

#include "host/ads/AdParts.h"
#include "host/services/PublisherServices.h"

namespace host {

class AdServices : public PublisherServices {
public:
    using PublisherServices::PublisherServices;

    std::unique_ptr<IInterstitialAdManager> makeInterstitials(ServiceSetup& setup, bool publisherFamily) override;
    std::unique_ptr<IRewardAdManager> makeRewards(ServiceSetup& setup, bool publisherFamily) override;
    std::unique_ptr<AdNetworkBase> makeAdNetwork(ServiceSetup& setup, std::string_view key) override;

protected:
    /// The ad networks' stand-ins, which their managers and adapters provide as they are made.
    bool standsInElsewhere(std::string_view id) const override;

private:
    AdParts adParts(ServiceSetup& setup);
};

}  // namespace host
