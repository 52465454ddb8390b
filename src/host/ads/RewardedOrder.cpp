/*
 * Names the array's entries in order, duplicates included: ["inmobi", 5] gives inmobi and 5, and
 * an empty array an empty list.
 */
#include "host/ads/RewardedOrder.h"

namespace host {

std::optional<std::vector<std::string>> rewardedOrderNames(const nlohmann::json& reply)
{
    if (!reply.is_array()) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    names.reserve(reply.size());
    for (const auto& entry : reply) {
        names.push_back(entry.is_string() ? entry.get<std::string>() : entry.dump());
    }
    return names;
}

}  // namespace host
