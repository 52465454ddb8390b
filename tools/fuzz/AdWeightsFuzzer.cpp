/// Feeds a reply of the game-data service through what the advert managers read from it: the interstitial
/// networks' weights, then draws over them, and the rewarded networks' order. A draw must answer a network that
/// is registered, "default", or the mode the reply named; a reply read after a faulty one must still be read
/// without a fault leaking from the first.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/ads/NetworkWeights.h"
#include "host/ads/RewardedOrder.h"
#include "host/services/ApiClient.h"

namespace {

constexpr std::array<std::string_view, 3> REGISTERED{"admob", "applovin", "adcolony"};
/// Draws across [0, 1), the ends included.
constexpr std::array<double, 4> DRAWS{0.0, 0.25, 0.5, 0.999999999};

bool registered(std::string_view name)
{
    for (const auto each : REGISTERED) {
        if (each == name) {
            return true;
        }
    }
    return false;
}

void drawAll(const host::NetworkWeights& weights)
{
    const auto quiet = [](const std::string&) {};
    for (const double each : DRAWS) {
        const auto name = weights.select([each] { return each; }, quiet);
        if (name && !registered(*name) && *name != host::NetworkWeights::DEFAULT && name != weights.networkMode()) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const nlohmann::json reply = host::parseReply(body, host::ApiClient::MAX_DEPTH);
    if (reply.is_discarded()) {
        return 0;
    }
    const auto quiet = [](const std::string&) {};
    host::NetworkWeights weights;
    drawAll(weights);
    const auto fault = weights.read(reply, registered, quiet);
    if (fault.has_value() == weights.ready()) {
        std::abort();
    }
    drawAll(weights);
    if (weights.read(reply, registered, quiet) != fault) {
        std::abort();
    }
    drawAll(weights);

    if (const auto names = host::rewardedOrderNames(reply); names && names->size() != reply.size()) {
        std::abort();
    }
    return 0;
}
