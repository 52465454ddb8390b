#pragma once
/// The colour of setting `bgc`, behind the splash and, before anything covers it, the whole stage.

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

namespace host {

/// The setting read as 0xRRGGBB: decimal, or hexadecimal after "0x"; black when unset or unreadable.
inline std::uint32_t backgroundColour(const std::optional<std::string>& setting)
{
    if (!setting) {
        return 0;
    }
    try {
        std::size_t used = 0;
        const bool hex = setting->rfind("0x", 0) == 0 || setting->rfind("0X", 0) == 0;
        const auto value = std::stoul(hex ? setting->substr(2) : *setting, &used, hex ? 16 : 10);
        return static_cast<std::uint32_t>(value);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace host
