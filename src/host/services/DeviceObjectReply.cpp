/*
 * Turns a reply body into a value whose parts have known shapes, or into nothing plus a reason.
 * Every failed check returns at once through one helper, so a partly filled result never reaches
 * the caller.
 */
#include "host/services/DeviceObjectReply.h"

#include "host/services/ApiClient.h"

namespace host {

namespace {

std::optional<DeviceObjectReply> refuse(std::string* why, std::string_view reason)
{
    // A caller that wants no reason may pass null.
    if (why) {
        *why = reason;
    }
    return std::nullopt;
}

}  // namespace

std::optional<DeviceObjectReply> DeviceObjectReply::read(std::string_view body, std::string* why)
{
    const auto parsed = parseReply(body, MAX_DEPTH);
    if (parsed.is_discarded()) {
        return refuse(why, "the reply is not JSON");
    }
    if (!parsed.is_object() || !parsed.contains("subObjects") || !parsed["subObjects"].is_object()) {
        // DeviceSharedObject::answered() compares the reason with this very constant, so no other
        // refusal may use the same text.
        return refuse(why, NO_SUB_OBJECTS);
    }
    DeviceObjectReply reply;
    reply.subObjects = parsed["subObjects"];
    // A missing key keeps the empty object set by default, but a key that is present with null is
    // refused.
    if (const auto settings = parsed.find("serverSettings"); settings != parsed.end()) {
        if (!settings->is_object()) {
            return refuse(why, "serverSettings is not an object");
        }
        reply.serverSettings = *settings;
    }
    if (const auto names = parsed.find("packageNames"); names != parsed.end()) {
        if (!names->is_array()) {
            return refuse(why, "packageNames is not a list");
        }
        for (const auto& name : *names) {
            if (name.is_string()) {
                reply.packageNames.push_back(name.get<std::string>());
            } else if (name.is_number() || name.is_boolean()) {
                // The number 7 is kept as "7" and true as "true"; a null, an object or a nested
                // list refuses the whole reply.
                reply.packageNames.push_back(name.dump());
            } else {
                return refuse(why, "packageNames holds something that is no name");
            }
        }
    }
    return reply;
}

}  // namespace host
