#include "host/ads/adapters/AdNetworks.h"

#include <array>
#include <stdexcept>
#include <string>

#include "host/ads/adapters/AdapterMakers.h"
#include "host/ads/adapters/NetworkStandIns.h"

namespace host {

namespace {

using Maker = std::unique_ptr<AdNetworkBase> (*)(const AdParts&);

struct Network {
    std::string_view key;
    Maker make;
};

/// In start-up's order.
constexpr std::array<Network, 20> NETWORKS = {{
    {"pmp", makeMoPubPostitialAd}, {"adm", makeAdMobAd},           {"mbr", makeMediaBrixAd},  {"adc", makeAdColonyAd},
    {"hyp", makeHyprMX},           {"ssa", makeSupersonicAd},      {"aps", makeAppSponsorAd}, {"apn", makeAppNextAd},
    {"loo", makeLoopMeAd},         {"trv", makeTestRewardVideoAd}, {"hua", makeHualeAd},      {"xpl", makeXplodeAd},
    {"adb", makeAdBudizAd},        {"fus", makeFuseBoxAd},         {"gho", makeGameHouseAd},  {"vun", makeVungleAd},
    {"lov", makeApplovinAd},       {"cbi", makeChartBoostAd},      {"zap", makeHeyzapAd},     {"mco", makeMobileCoreAd},
}};

}  // namespace

std::unique_ptr<AdNetworkBase> makeAdNetwork(const AdParts& parts, std::string_view key)
{
    for (const auto& network : NETWORKS) {
        if (network.key == key) {
            // Must come before the maker, whose adapter may call its extension from its own
            // constructor.
            provideNetworkStandIns(parts);
            return network.make(parts);
        }
    }
    throw std::runtime_error("this build carries no ad network for \"" + std::string(key) + "\"");
}

}  // namespace host
