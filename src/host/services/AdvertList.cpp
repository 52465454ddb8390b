#include "host/services/AdvertList.h"

#include "runtime/modules/XmlDocument.h"

namespace host {

namespace {
constexpr std::size_t MAX_LIST_BYTES = std::size_t{256} * 1024;
}  // namespace

std::optional<std::vector<AdvertEntry>> parseAdvertList(std::string_view xml)
{
    const auto document = runtime::XmlDocument::parse(xml, MAX_LIST_BYTES);
    if (!document) {
        return std::nullopt;
    }
    std::vector<AdvertEntry> adverts;
    for (const auto advert : document->root().children("advert")) {
        adverts.push_back({advert.attribute("id").as_string(), advert.attribute("imageUrl").as_string(),
                           advert.attribute("link").as_string()});
    }
    return adverts;
}

}  // namespace host
