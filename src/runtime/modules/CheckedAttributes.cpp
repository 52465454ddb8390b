/*
 * Turns attribute text into numbers, colours and flags, sending what it cannot accept to the
 * problem callback instead of failing. Unknown names are reported on construction; values are
 * checked at each read, so reading a bad one twice reports it twice.
 */
#include "runtime/modules/CheckedAttributes.h"

#include <algorithm>

#include <fmt/format.h>

#include "runtime/modules/XmlDocument.h"

namespace runtime {

namespace {

constexpr double LARGEST_COLOUR = 0xFFFFFF;

}  // namespace

// Keeps a reference to problem, not a copy, so the callback must outlive this object.
CheckedAttributes::CheckedAttributes(const pugi::xml_node& node, std::string where, const SymbolProblem& problem,
                                     std::initializer_list<std::string_view> known)
    : node_(node), where_(std::move(where)), problem_(problem)
{
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        if (std::find(known.begin(), known.end(), std::string_view(attribute.name())) == known.end()) {
            problem_(fmt::format("{}: unknown attribute \"{}\"", where_, attribute.name()));
        }
    }
}

bool CheckedAttributes::has(const char* name) const
{
    return xmlHas(node_, name);
}

std::string CheckedAttributes::text(const char* name) const
{
    return xmlText(node_, name);
}

std::optional<double> CheckedAttributes::optionalNumber(const char* name) const
{
    if (!has(name)) {
        return std::nullopt;
    }
    const auto number = parseNumber(text(name));
    if (!number) {
        problem_(fmt::format("{}: {}=\"{}\" is no number", where_, name, text(name)));
    }
    return number;
}

std::optional<std::uint32_t> CheckedAttributes::optionalColour(const char* name) const
{
    const auto number = optionalNumber(name);
    // Either the attribute is absent or optionalNumber() has already reported it, so nothing more
    // is said here.
    if (!number) {
        return std::nullopt;
    }
    // The range is tested before the cast, which is undefined for a double that does not fit. The
    // last test refuses fractions: 255.5 casts to 255 and differs.
    if (*number < 0 || *number > LARGEST_COLOUR || *number != static_cast<std::uint32_t>(*number)) {
        problem_(fmt::format("{}: {}=\"{}\" is no colour", where_, name, text(name)));
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(*number);
}

bool CheckedAttributes::flag(const char* name, bool fallback) const
{
    if (!has(name)) {
        return fallback;
    }
    const std::string value = text(name);
    if (value == "true" || value == "1") {
        return true;
    }
    if (value == "false" || value == "0") {
        return false;
    }
    problem_(fmt::format("{}: {}=\"{}\" is neither true nor false", where_, name, value));
    return fallback;
}

}  // namespace runtime
