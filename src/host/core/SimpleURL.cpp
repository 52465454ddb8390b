/*
 * Splits a link at its first "://" without checking either side, so toString restores the exact
 * text, and encodes values byte by byte.
 */
#include "host/core/SimpleURL.h"

#include <fmt/format.h>

namespace host {

namespace {
constexpr std::string_view SEPARATOR = "://";

bool unreserved(unsigned char c)
{
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    return letter || digit || c == '-' || c == '.' || c == '_' || c == '~';
}
}  // namespace

SimpleURL SimpleURL::parseString(std::string_view text)
{
    const auto at = text.find(SEPARATOR);
    if (at == std::string_view::npos) {
        return {std::nullopt, std::string(text)};
    }
    return {std::string(text.substr(0, at)), std::string(text.substr(at + SEPARATOR.size()))};
}

std::string SimpleURL::toString() const
{
    if (!protocol) {
        return rest;
    }
    return *protocol + std::string(SEPARATOR) + rest;
}

std::string percentEncode(std::string_view text)
{
    std::string encoded;
    for (const char each : text) {
        // Plain char may be signed; the cast keeps bytes above 7F at two hex digits, so UTF-8 C3
        // A9 becomes "%C3%A9".
        const auto c = static_cast<unsigned char>(each);
        if (unreserved(c)) {
            encoded += each;
        } else {
            encoded += fmt::format("%{:02X}", c);
        }
    }
    return encoded;
}

}  // namespace host
