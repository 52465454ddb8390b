#pragma once
/// A reply of the device-object service, checked whole before anything of it is merged: an object with the
/// client-owned values in `subObjects`, and optionally the server's settings in `serverSettings` and its list of
/// package names in `packageNames`. A reply of any other shape is refused and changes nothing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace host {

struct DeviceObjectReply {
    static constexpr int MAX_DEPTH = 32;

    nlohmann::json subObjects;
    nlohmann::json serverSettings = nlohmann::json::object();
    std::vector<std::string> packageNames;

    /// The reply in `body`, or why it is none.
    static std::optional<DeviceObjectReply> read(std::string_view body, std::string* why);
    /// The reason `read` gives for JSON that holds no values for the device: the server's own answer.
    static constexpr std::string_view NO_SUB_OBJECTS = "the reply has no subObjects";
};

}  // namespace host
