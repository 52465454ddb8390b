#pragma once
/// Reads the promotion configuration: platform groups, each with a switch and its promoted games in the order the
/// strip shows them. A group is taken only when it is asked for and not yet loaded, and only the first group of a
/// key counts. The running app's own entry is left out. An entry that lacks one of its texts, or whose picture
/// names are not plain file names, is left out and told.

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "games/promotion/AdVerroData.h"

namespace games {

struct AdVerroGroup {
    std::string platform;
    /// The platform is on: its group's `active` is 0.
    bool active = false;
    std::vector<AdVerroData> ads;
};

struct AdVerroRequest {
    /// The platform keys wanted.
    std::vector<std::string> platforms;
    /// Those already loaded, which are never read again.
    std::set<std::string, std::less<>> loaded;
    /// The running app's id.
    std::string appId;
};

/// The groups of `configuration` that `request` takes, in file order. Throws `std::runtime_error` when the value
/// has no `adVerro` array.
std::vector<AdVerroGroup> parseAdVerroConfiguration(const nlohmann::json& configuration, const AdVerroRequest& request,
                                                    const std::function<void(std::string_view)>& log);

}  // namespace games
