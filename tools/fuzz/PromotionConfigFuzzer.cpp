/// Feeds the promotion configuration, which the strip downloads, through the choosing of its platform groups.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "games/promotion/AdVerroConfiguration.h"
#include "games/promotion/AdVerroUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Read as the strip reads a downloaded reply, with its limits.
    const auto parsed =
        games::AdVerroUtils::parseConfiguration(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) {
        return 0;
    }
    const games::AdVerroRequest request{
        .platforms = {"Apple", "Google", "Amazon", ""}, .loaded = {"Amazon"}, .appId = "com.sorvani.ashgrove"};
    try {
        const auto groups = games::parseAdVerroConfiguration(*parsed, request, [](std::string_view) {});
        for (const games::AdVerroGroup& group : groups) {
            for (const games::AdVerroData& ad : group.ads) {
                (void)ad.gameUrl();
            }
        }
    } catch (const std::runtime_error&) {
        // A value without the list of groups is refused this way, and the strip keeps what it had.
    }
    return 0;
}
