/*
 * Percent-encodes text byte by byte, so a UTF-8 character of two bytes gives two escapes: é
 * becomes %C3%A9.
 */
#include "host/services/ComponentEncoding.h"

#include <cctype>

#include <fmt/format.h>

namespace host {

namespace {
constexpr std::string_view KEPT_MARKS = "-_.!~*'()";
}  // namespace

std::string encodeComponent(std::string_view text)
{
    std::string encoded;
    for (const char c : text) {
        // Unsigned, because passing a negative char to std::isalnum is undefined.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x80 && std::isalnum(byte) != 0) || KEPT_MARKS.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

}  // namespace host
