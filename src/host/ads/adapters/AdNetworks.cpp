#include "host/ads/adapters/AdNetworks.h"

#include <stdexcept>
#include <string>

namespace host {

std::unique_ptr<AdNetworkBase> makeAdNetwork(const AdParts&, std::string_view key)
{
    throw std::runtime_error("this build carries no ad network for \"" + std::string(key) + "\"");
}

}  // namespace host
