/*
 * Loads XML into a pugixml tree under a byte limit and turns attribute texts into numbers,
 * integers and flags. Both `parse` overloads end in the one that takes text. The attribute readers
 * form a chain: `xmlUnsigned` goes through `xmlInteger`, that and `xmlFlag` through `xmlNumber`,
 * and `xmlNumber` through `parseNumber`, so a change to the number syntax reaches them all.
 */
#include "runtime/modules/XmlDocument.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace runtime {

namespace {

constexpr std::string_view BLANKS = " \t\r\n";
constexpr int HEX_BASE = 16;

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

// Takes the digits without their "0x": "352F24" gives 3485476. A sign, a stray character or a
// value beyond 64 bits gives nothing.
std::optional<double> parseHex(std::string_view digits)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, HEX_BASE);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return static_cast<double>(value);
}

}  // namespace

Result<XmlDocument> XmlDocument::parse(std::string_view text, std::size_t maxBytes)
{
    if (text.size() > maxBytes) {
        return Failure{fmt::format("XML of {} bytes is more than the {} allowed", text.size(), maxBytes)};
    }
    // `load_buffer` works on its own copy, so the document does not need the caller's buffer
    // afterwards. The tree sits behind a pointer, so moving the document keeps its nodes valid.
    XmlDocument document;
    // No entity expansion beyond XML's own five, and nothing fetched from anywhere: pugixml does neither.
    const pugi::xml_parse_result parsed = document.document_->load_buffer(text.data(), text.size());
    if (!parsed) {
        return Failure{fmt::format("{} at byte {}", parsed.description(), parsed.offset)};
    }
    if (!document.root()) {
        return Failure{"no root element"};
    }
    return document;
}

Result<XmlDocument> XmlDocument::parse(std::span<const std::uint8_t> bytes, std::size_t maxBytes)
{
    return parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), maxBytes);
}

std::optional<double> parseNumber(std::string_view text)
{
    text = trimmed(text);
    // A bare "0x" falls through to the decimal reading, which stops at the "x" and is refused for
    // not reaching the end.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        return parseHex(text.substr(2));
    }
    // `from_chars` accepts a leading minus but no plus.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` also reads "inf" and "nan", which the finiteness check turns away.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool xmlHas(const pugi::xml_node& node, const char* name)
{
    // An attribute that is present with an empty value still counts as there.
    return !node.attribute(name).empty();
}

std::string xmlText(const pugi::xml_node& node, const char* name)
{
    return node.attribute(name).value();
}

double xmlNumber(const pugi::xml_node& node, const char* name)
{
    return parseNumber(node.attribute(name).value()).value_or(0.0);
}

std::int64_t xmlInteger(const pugi::xml_node& node, const char* name)
{
    const double number = std::trunc(xmlNumber(node, name));
    // -2^63 is exact as a double while the largest 64-bit integer is not, so the upper bound is
    // written as `-lowest`, the first value too large. Casting a number outside this range would
    // be undefined.
    constexpr auto lowest = static_cast<double>(std::numeric_limits<std::int64_t>::min());
    if (number < lowest || number >= -lowest) {
        return 0;
    }
    return static_cast<std::int64_t>(number);
}

std::uint32_t xmlUnsigned(const pugi::xml_node& node, const char* name)
{
    const std::int64_t number = xmlInteger(node, name);
    if (number < 0) {
        return 0;
    }
    // Too large a number is capped, not wrapped: "5000000000" gives 4294967295.
    return number > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                              : static_cast<std::uint32_t>(number);
}

bool xmlFlag(const pugi::xml_node& node, const char* name)
{
    // Compares the number before any truncation, so "0.5" is true.
    return xmlNumber(node, name) != 0.0;
}

}  // namespace runtime
