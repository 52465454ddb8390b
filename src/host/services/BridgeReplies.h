#pragma once
/// The services' JSON replies as the bridge carries them to a game's callbacks: objects become records, arrays
/// lists, and numbers, texts, booleans and null stay what they are.

#include <nlohmann/json.hpp>

#include "bridge/Value.h"
#include "host/services/ApiClient.h"

namespace host {

bridge::Value toBridgeValue(const nlohmann::json& value);

/// A reply callback that hands the reply to `callback` when it is a callable; nothing otherwise.
ApiClient::Reply replyTo(const bridge::Value& callback);

}  // namespace host
