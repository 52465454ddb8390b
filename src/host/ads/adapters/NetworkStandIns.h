#pragma once
/// The stand-ins for the ad networks' extensions: one profile for each network, and their provision for a build
/// whose value `standIns` lists a network's extension id (a listed id must also be among the descriptor's
/// extensions to be found).

#include <optional>
#include <string_view>
#include <vector>

#include "host/ads/AdParts.h"
#include "host/ads/adapters/NetworkStandIn.h"

namespace host {

/// The profile of the network whose extension is `id`; none for an id that is no network's.
std::optional<NetworkProfile> networkProfile(std::string_view id);
std::vector<std::string_view> networkStandInIds();

/// Provides the stand-in of every network that the build's values switch on and that nothing provides yet.
void provideNetworkStandIns(const AdParts& parts);

}  // namespace host
