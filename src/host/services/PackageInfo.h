#pragma once
/// One installed app as the wrapper tools' native side lists it: its package id and, after a tab, its label.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct PackageInfo {
    /// Rows shorter than this are no packages.
    static constexpr std::size_t SHORTEST_ROW = 10;

    std::string packageId;
    /// Absent when the row has no tab.
    std::optional<std::string> label;

    /// The fields of one row, split at tabs; fields after the second are ignored.
    static PackageInfo parseFromTabbedRow(std::string_view row);
    /// Every row of a native answer (rows separated by "\n"), skipping rows too short to name a package.
    static std::vector<PackageInfo> parseRows(std::string_view text);
};

}  // namespace host
