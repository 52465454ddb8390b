#pragma once
/// The order of rewarded-advert networks that the game-data service sends: an array of network names. The app
/// only writes it down, the built-in priority list stays in force, so reading it means naming each entry.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace host {

/// Each entry of the order as it is written down: a text as it stands, anything else as its JSON. Nothing when
/// the reply is no array.
std::optional<std::vector<std::string>> rewardedOrderNames(const nlohmann::json& reply);

}  // namespace host
