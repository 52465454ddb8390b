#pragma once
/// The adapters of the ad networks, one for each settings key that start-up knows.

#include <memory>
#include <string_view>

#include "host/ads/AdParts.h"

namespace host {

/// Makes the adapter of settings key `key` and lets it register itself with its manager or managers; throws
/// when the key names no network this build carries.
std::unique_ptr<AdNetworkBase> makeAdNetwork(const AdParts& parts, std::string_view key);

}  // namespace host
