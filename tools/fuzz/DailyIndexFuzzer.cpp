/// Feeds the daily-level index through its reading and each of its names through the making of its address,
/// which must stay a path on the service's host: no name may add a query, a fragment or another host. (Where a
/// name may be stored is the loader's check, not the address's.)

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/services/DailyLevelIndex.h"

namespace {

constexpr std::string_view BASE = "https://levels.invalid/daily_level/Ashgrove/";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto entries = host::parseDailyLevelIndex(xml, &why);
    if (!entries) {
        return 0;
    }
    for (const host::DailyLevelEntry& entry : *entries) {
        const std::string address = host::dailyLevelAddress(BASE, entry.name);
        const std::string_view path = std::string_view(address).substr(BASE.size());
        if (!address.starts_with(BASE) || path.find_first_of("?#\\") != std::string_view::npos) {
            std::abort();
        }
    }
    return 0;
}
