/// Feeds a house-advert list, as the advert service or the package may send it, through its reading and each
/// advert's picture through the making of its address: a web address stays as it is, anything else must become a
/// path inside the package, with no segment that climbs out of it and nothing that adds a query or a fragment.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/services/AdvertList.h"
#include "host/services/PictureRequest.h"
#include "runtime/net/Url.h"

namespace {

constexpr std::string_view PACKAGED = "package:///";

void checkPicture(const std::string& imageUrl)
{
    const auto address = host::PictureRequest::addressOf(imageUrl);
    if (!address || !address->starts_with(PACKAGED)) {
        if (address && *address != imageUrl) {
            std::abort();
        }
        return;
    }
    const std::string_view path = std::string_view(*address).substr(PACKAGED.size());
    if (path.empty() || path.find_first_of("?#\\") != std::string_view::npos) {
        std::abort();
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto slash = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, slash - start);
        // The package reader decodes each segment, so the decoded name is the one that must be plain.
        const auto name = runtime::percentDecode(segment);
        if (!name || name->empty() || *name == "." || *name == ".." ||
            name->find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) {
            std::abort();
        }
        start = slash + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    const auto adverts = host::parseAdvertList(xml);
    if (!adverts) {
        return 0;
    }
    for (const host::AdvertEntry& advert : *adverts) {
        checkPicture(advert.imageUrl);
    }
    return 0;
}
