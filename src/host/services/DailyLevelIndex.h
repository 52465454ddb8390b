#pragma once
/// The daily-level index: the files the game-data service offers, each with its name, the checksum the service
/// states for it and its size. Only the root's direct `file` children count, in document order.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct DailyLevelEntry {
    std::string name;
    /// Only ever compared, as text, with the record kept beside the local copy; an entry without one never
    /// matches, so its file is fetched at every start.
    std::optional<std::string> md5;
    /// For progress when the reply states no total; 0 when absent or no number.
    std::int32_t size = 0;
};

/// The entries of the index in `xml`; nothing, with the reason in `why`, when it does not parse.
std::optional<std::vector<DailyLevelEntry>> parseDailyLevelIndex(std::string_view xml, std::string* why = nullptr);

/// The address of a file below `base`: each "/"-separated part of its name percent-encoded.
std::string dailyLevelAddress(std::string_view base, std::string_view name);

}  // namespace host
