/// Feeds a reply of the device-object service through its whole check, and an accepted one through the reading
/// of its parts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/services/DeviceObjectReply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto reply = host::DeviceObjectReply::read(body, &why);
    if (!reply) {
        return 0;
    }
    if (!reply->serverSettings.is_object()) {
        std::abort();
    }
    (void)reply->subObjects.dump();
    return 0;
}
