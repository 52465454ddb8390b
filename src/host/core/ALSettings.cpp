/*
 * Parses a descriptor's XML into a few plain strings, two maps and a list, then answers lookups
 * from them. fromFile reads the whole file and hands its text to fromText, which parses it and
 * passes the root element to loadXML. set and setBuildValue write to the same maps, so a later
 * call replaces what the descriptor said. getSubSetting takes compound values apart with splitText
 * and nameAndValue, which keep no state.
 */
#include "host/core/ALSettings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

namespace host {

namespace {

/// The name without any namespace prefix: "xml:lang" is "lang", "aaa:text" is "text".
std::string_view localName(const char* name)
{
    const std::string_view full(name);
    const auto colon = full.rfind(':');
    return colon == std::string_view::npos ? full : full.substr(colon + 1);
}

// Gives the first matching element and skips text and comments. Without a match the result is a
// null node, which pugixml treats as having no children and empty text, so loadXML can chain
// lookups without checking each step.
pugi::xml_node child(const pugi::xml_node& parent, std::string_view name)
{
    for (const auto& node : parent.children()) {
        if (node.type() == pugi::node_element && localName(node.name()) == name) {
            return node;
        }
    }
    return {};
}

// Keeps an absent attribute (nothing) apart from an empty one (an empty string); loadXML skips a
// row only in the first case.
std::optional<std::string> attribute(const pugi::xml_node& node, std::string_view name)
{
    for (const auto& each : node.attributes()) {
        if (localName(each.name()) == name) {
            return std::string(each.value());
        }
    }
    return std::nullopt;
}

std::string trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    // Text made only of blanks has nothing to keep, and substr would throw if it were given npos
    // as its start.
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(blanks);
    // For "  ab " first is 2 and last is 3, so 3 - 2 + 1 = 2 characters are kept.
    return std::string(text.substr(first, last - first + 1));
}

// Reads only the node's first text or CDATA child. A null node reads as "", so a missing element
// and an empty one look the same.
std::string textOf(const pugi::xml_node& node)
{
    return trimmed(node.child_value());
}

}  // namespace

ALSettings ALSettings::fromText(std::string_view text, std::string* error)
{
    ALSettings settings;
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size());
    if (!result) {
        if (error) {
            *error = result.description();
        }
        // Returning before loadXML means that a document which breaks off halfway leaves no
        // partial settings.
        return settings;
    }
    settings.loadXML(document.document_element());
    return settings;
}

ALSettings ALSettings::fromFile(const std::filesystem::path& file, std::string* error)
{
    // Binary mode passes the bytes on unchanged, which leaves the encoding and the line ends to
    // the XML parser.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) {
            *error = "cannot read " + file.filename().string();
        }
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return fromText(text.str(), error);
}

// Nothing is cleared first: the four plain texts are overwritten, the maps gain or replace keys,
// and the extension ids are appended.
void ALSettings::loadXML(const pugi::xml_node& root)
{
    applicationId_ = textOf(child(root, "id"));
    const auto window = child(root, "initialWindow");
    renderMode_ = textOf(child(window, "renderMode"));
    orientation_ = textOf(child(window, "aspectRatio"));
    version_ = textOf(child(root, "versionNumber"));

    for (const auto& node : child(root, "description").children()) {
        if (node.type() != pugi::node_element || localName(node.name()) != "text") {
            continue;
        }
        if (const auto key = attribute(node, "lang")) {
            // A key given again replaces the earlier value.
            settings_.insert_or_assign(*key, textOf(node));
        }
    }
    for (const auto& node : child(root, "extensions").children()) {
        if (node.type() == pugi::node_element && localName(node.name()) == "extensionID") {
            extensions_.push_back(textOf(node));
        }
    }
    for (const auto& node : child(root, "build").children()) {
        if (node.type() != pugi::node_element || localName(node.name()) != "value") {
            continue;
        }
        if (const auto name = attribute(node, "name")) {
            buildValues_.insert_or_assign(*name, textOf(node));
        }
    }
}

std::optional<std::string> ALSettings::getSetting(std::string_view key) const
{
    const auto found = settings_.find(key);
    if (found == settings_.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Compares in place, without the copy getSetting makes. An unset key matches nothing, not even an
// empty value.
bool ALSettings::is(std::string_view key, std::string_view value) const
{
    const auto found = settings_.find(key);
    return found != settings_.end() && found->second == value;
}

// With the value "a,1;b,2" and sub "b", the second entry matches and "2" is returned. The first
// match wins, names are compared without trimming, and a matching entry without a comma gives
// nothing, just like an absent one.
std::optional<std::string> ALSettings::getSubSetting(std::string_view key, std::string_view sub) const
{
    const auto value = getSetting(key);
    if (!value) {
        return std::nullopt;
    }
    for (const auto& entry : splitText(*value, ';')) {
        auto [name, subValue] = nameAndValue(entry);
        if (name == sub) {
            return subValue;
        }
    }
    return std::nullopt;
}

double ALSettings::number(std::string_view key, double fallback) const
{
    const auto value = getSetting(key);
    if (!value || value->empty()) {
        return fallback;
    }
    char* end = nullptr;
    const double read = std::strtod(value->c_str(), &end);
    // strtod leaves end at the start when it reads no number, so "px" gives the fallback while
    // "12px" gives 12.
    return end == value->c_str() ? fallback : read;
}

void ALSettings::set(std::string_view key, std::string_view value)
{
    settings_.insert_or_assign(std::string(key), std::string(value));
}

std::optional<std::string> ALSettings::buildValue(std::string_view name) const
{
    const auto found = buildValues_.find(name);
    if (found == buildValues_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void ALSettings::setBuildValue(std::string_view name, std::string_view value)
{
    buildValues_.insert_or_assign(std::string(name), std::string(value));
}

bool ALSettings::hasExtension(std::string_view id) const
{
    for (const auto& each : extensions_) {
        if (each == id) {
            return true;
        }
    }
    return false;
}

// Empty pieces are kept, so "a;b;" gives "a", "b" and "", and the result is never an empty list.
std::vector<std::string> splitText(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::pair<std::string, std::optional<std::string>> nameAndValue(std::string_view entry)
{
    const auto first = entry.find(',');
    if (first == std::string_view::npos) {
        return {std::string(entry), std::nullopt};
    }
    const auto rest = entry.substr(first + 1);
    const auto second = rest.find(',');
    // For "wid,800,x" first is 3, rest is "800,x" and second is 3, which gives "wid" and "800".
    // Without a second comma, second is npos and substr takes all of rest; "wid," therefore has an
    // empty value, not a missing one.
    return {std::string(entry.substr(0, first)), std::string(rest.substr(0, second))};
}

}  // namespace host
