#include "host/services/PackageInfo.h"

namespace host {

PackageInfo PackageInfo::parseFromTabbedRow(std::string_view row)
{
    const auto tab = row.find('\t');
    if (tab == std::string_view::npos) {
        return {std::string(row), std::nullopt};
    }
    const auto rest = row.substr(tab + 1);
    return {std::string(row.substr(0, tab)), std::string(rest.substr(0, rest.find('\t')))};
}

std::vector<PackageInfo> PackageInfo::parseRows(std::string_view text)
{
    std::vector<PackageInfo> packages;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const auto row = text.substr(0, end);
        if (row.size() >= SHORTEST_ROW) {
            packages.push_back(parseFromTabbedRow(row));
        }
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return packages;
}

}  // namespace host
