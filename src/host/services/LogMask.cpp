#include "host/services/LogMask.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <regex>

#include "host/core/DeviceExtensions.h"
#include "runtime/net/Url.h"

namespace host {

namespace {

constexpr std::string_view HIDDEN = "***";
/// Values this short are numbers or codes; masking them would garble unrelated text.
constexpr std::size_t SHORTEST_MASKED = 5;
/// What the extensions answer when they are missing or fail: the same on every device.
constexpr std::array<std::string_view, 5> PLACEHOLDERS = {"unknown", "Unknown", "unknown(1)", "unknown(2)",
                                                          "x0000000-00000000"};

std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

/// An address as written, or as an address query carries it ("%40" for "@").
const std::regex& emailPattern()
{
    static const std::regex pattern(R"(([A-Za-z0-9._%+\-]+)(@|%40)([A-Za-z0-9\-]+(\.[A-Za-z0-9\-]+)+))");
    return pattern;
}

}  // namespace

std::string maskDeviceId(std::string_view deviceId)
{
    // One rule for every log line of the host, the start-up's own included.
    return maskedDeviceId(deviceId);
}

std::string maskEmail(std::string_view address)
{
    const auto at = address.find('@');
    if (at == std::string_view::npos || at == 0) {
        return std::string(HIDDEN);
    }
    return std::string(address.substr(0, 1)) + std::string(HIDDEN) + std::string(address.substr(at));
}

void LogMask::add(std::string_view value, Kind kind)
{
    if (value.size() < SHORTEST_MASKED ||
        std::find(PLACEHOLDERS.begin(), PLACEHOLDERS.end(), value) != PLACEHOLDERS.end()) {
        return;
    }
    std::string mask(HIDDEN);
    if (kind == Kind::DeviceId) {
        mask = maskDeviceId(value);
    } else if (kind == Kind::Email) {
        mask = maskEmail(value);
    }
    for (const std::string& form : {std::string(value), runtime::percentEncode(value)}) {
        const bool known =
            std::any_of(entries_.begin(), entries_.end(), [&form](const Entry& entry) { return entry.value == form; });
        if (!known) {
            entries_.push_back({form, mask});
        }
    }
    // Longer values first, so that a value holding another is masked whole.
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& a, const Entry& b) { return a.value.size() > b.value.size(); });
}

std::string LogMask::apply(std::string_view line) const
{
    std::string text(line);
    for (const auto& entry : entries_) {
        text = replaceAll(std::move(text), entry.value, entry.mask);
    }
    std::string masked;
    auto from = text.cbegin();
    for (std::sregex_iterator match(text.begin(), text.end(), emailPattern()), end; match != end; ++match) {
        masked.append(from, (*match)[0].first);
        masked += (*match)[1].str().substr(0, 1);
        masked += HIDDEN;
        masked += (*match)[2].str();
        masked += (*match)[3].str();
        from = (*match)[0].second;
    }
    masked.append(from, text.cend());
    return masked;
}

}  // namespace host
