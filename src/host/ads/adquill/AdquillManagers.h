#pragma once
/// The publisher family's pair of ad managers, on its mediation extension.

#include <memory>

#include "host/ads/AdParts.h"

namespace host {

std::unique_ptr<IInterstitialAdManager> makeAdquillInterstitials(const AdParts& parts);
std::unique_ptr<IRewardAdManager> makeAdquillRewards(const AdParts& parts);

}  // namespace host
