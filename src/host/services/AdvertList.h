#pragma once
/// A list of house adverts: the root's direct `advert` children, in order, each with its id, its picture's
/// address and the link a tap opens. A missing attribute reads as the empty text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct AdvertEntry {
    std::string id;
    std::string imageUrl;
    std::string link;
};

/// The adverts of the list in `xml`; nothing when it cannot be read as XML.
std::optional<std::vector<AdvertEntry>> parseAdvertList(std::string_view xml);

}  // namespace host
