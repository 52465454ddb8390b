#include "host/ads/adquill/AdquillManagers.h"

#include <stdexcept>

namespace host {

std::unique_ptr<IInterstitialAdManager> makeAdquillInterstitials(const AdParts&)
{
    throw std::runtime_error("this build carries no publisher-family interstitial manager");
}

std::unique_ptr<IRewardAdManager> makeAdquillRewards(const AdParts&)
{
    throw std::runtime_error("this build carries no publisher-family rewarded manager");
}

}  // namespace host
