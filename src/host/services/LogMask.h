#pragma once
/// Hides what identifies a player in a log line while keeping its wording: device ids keep their last four
/// characters, e-mail addresses their first letter and their domain, and the coins token nothing at all. Values
/// are found as they are written and as they travel in an address, percent-encoded.

#include <string>
#include <string_view>
#include <vector>

namespace host {

class LogMask {
public:
    enum class Kind { DeviceId, Email, Secret };

    /// From now on, `value` is masked wherever it appears. Very short values and the placeholders that stand in
    /// for a missing extension identify nobody and are left alone.
    void add(std::string_view value, Kind kind);

    /// `line` with every known value and every e-mail address masked.
    std::string apply(std::string_view line) const;

private:
    struct Entry {
        std::string value;
        std::string mask;
    };

    std::vector<Entry> entries_;
};

/// A device id with all but its last four characters starred.
std::string maskDeviceId(std::string_view deviceId);
/// An e-mail address as its first character, "***" and the "@" with the domain.
std::string maskEmail(std::string_view address);

}  // namespace host
