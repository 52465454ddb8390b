#pragma once
/// The makers of the adapters, one for each network; each adapter's class stays in its own file.

#include <memory>

#include "host/ads/AdParts.h"

namespace host {

std::unique_ptr<AdNetworkBase> makeMoPubPostitialAd(const AdParts& parts);
std::unique_ptr<AdNetworkBase> makeAdMobAd(const AdParts& parts);
/// Made and then started: it registers before it knows its name.
std::unique_ptr<AdNetworkBase> makeMediaBrixAd(const AdParts& parts);
std::unique_ptr<AdNetworkBase> makeAdColonyAd(const AdParts& parts);
std::unique_ptr<AdNetworkBase> makeHyprMX(const AdParts& parts);
std::unique_ptr<AdNetworkBase> makeSupersonicAd(const AdParts& parts);
std::unique_ptr<AdNetworkBase> makeAppSponsorAd(const AdParts& parts);
std::unique_ptr<AdNetworkBase> makeAppNextAd(const AdParts& parts);
std::unique_ptr<AdNetworkBase> makeLoopMeAd(const AdParts& parts);
std::unique_ptr<AdNetworkBase> makeTestRewardVideoAd(const AdParts& parts);
std::unique_ptr<AdNetworkBase> makeHualeAd(const AdParts& parts);
std::unique_ptr<AdNetworkBase> makeXplodeAd(const AdParts& parts);
std::unique_ptr<AdNetworkBase> makeAdBudizAd(const AdParts& parts);
std::unique_ptr<AdNetworkBase> makeFuseBoxAd(const AdParts& parts);
std::unique_ptr<AdNetworkBase> makeGameHouseAd(const AdParts& parts);
std::unique_ptr<AdNetworkBase> makeVungleAd(const AdParts& parts);
std::unique_ptr<AdNetworkBase> makeApplovinAd(const AdParts& parts);
std::unique_ptr<AdNetworkBase> makeChartBoostAd(const AdParts& parts);
std::unique_ptr<AdNetworkBase> makeHeyzapAd(const AdParts& parts);
std::unique_ptr<AdNetworkBase> makeMobileCoreAd(const AdParts& parts);

}  // namespace host
