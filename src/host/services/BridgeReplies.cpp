/*
 * Turns a service's JSON reply into bridge values and wraps a game's callback so that `ApiClient`
 * can call it. The conversion recurses, so it goes as deep as the reply is nested.
 */
#include "host/services/BridgeReplies.h"

namespace host {

bridge::Value toBridgeValue(const nlohmann::json& value)
{
    switch (value.type()) {
    case nlohmann::json::value_t::object: {
        bridge::Record record;
        for (const auto& [key, member] : value.items()) {
            record.emplace(key, toBridgeValue(member));
        }
        return record;
    }
    case nlohmann::json::value_t::array: {
        bridge::Args list;
        for (const auto& entry : value) {
            list.push_back(toBridgeValue(entry));
        }
        return list;
    }
    case nlohmann::json::value_t::string:
        return value.get<std::string>();
    case nlohmann::json::value_t::boolean:
        return value.get<bool>();
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
        // All three number kinds become double, so whole numbers beyond 2^53 may lose their last
        // digits.
        return value.get<double>();
    default:
        return {};
    }
}

ApiClient::Reply replyTo(const bridge::Value& callback)
{
    const auto* callable = callback.asCallable();
    if (!callable || !*callable) {
        return {};
    }
    return [call = *callable](const nlohmann::json& reply) { call({toBridgeValue(reply)}); };
}

}  // namespace host
