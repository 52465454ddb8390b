// Starts the postitial extension, which from then on runs by itself and follows the app's activity on its own.
// It is no network of the managers: it has no name and joins neither of them.

#include "host/ads/adapters/AdapterMakers.h"
#include "host/ads/adapters/NetworkIds.h"
#include "host/ads/adapters/NetworkKit.h"

namespace host {

namespace {

class MoPubPostitialAd : public AdNetworkBase {
public:
    explicit MoPubPostitialAd(const AdParts& parts)
        : AdNetworkBase([](const std::string&) {}), kit_(parts.extensions, NetworkIds::POSTITIAL)
    {
        kit_.require();
        kit_.call("getInstance");
    }

private:
    NetworkKit kit_;
};

}  // namespace

std::unique_ptr<AdNetworkBase> makeMoPubPostitialAd(const AdParts& parts)
{
    return std::make_unique<MoPubPostitialAd>(parts);
}

}  // namespace host
