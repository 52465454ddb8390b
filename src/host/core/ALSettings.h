#pragma once
/// The host settings and the build's values, read once from the application descriptor. Settings are short texts
/// under short keys (as a rule three letters); the build's values are the service addresses, keys and phrases
/// that a build fixes; the descriptor also lists the native extensions the build carries. Both are read-only once
/// start-up has read them, except for the overrides the command line gives before anything starts.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace host {

class ALSettings {
public:
    /// Reads a descriptor's text; a text that is no XML gives no settings and `error` says why.
    static ALSettings fromText(std::string_view text, std::string* error = nullptr);
    static ALSettings fromFile(const std::filesystem::path& file, std::string* error = nullptr);

    /// Reads the descriptor's root element. Prefixes are ignored, so that every element and attribute is
    /// addressed by its plain name whatever namespaces the descriptor declares.
    void loadXML(const pugi::xml_node& root);

    /// The value of `key`, or nothing when it is unset. An empty value is set.
    std::optional<std::string> getSetting(std::string_view key) const;
    bool has(std::string_view key) const { return getSetting(key).has_value(); }
    /// Whether `key` holds exactly `value`.
    bool is(std::string_view key, std::string_view value) const;
    /// The value of the sub-key `sub` in the value of `key` ("sub,value;sub2,value2"), or nothing.
    std::optional<std::string> getSubSetting(std::string_view key, std::string_view sub) const;
    /// A setting read as a number, or `fallback` when unset or unreadable.
    double number(std::string_view key, double fallback) const;
    /// Sets `key` as if the descriptor had said so (the command line's overrides).
    void set(std::string_view key, std::string_view value);

    const std::string& applicationId() const { return applicationId_; }
    const std::string& renderMode() const { return renderMode_; }
    const std::string& orientation() const { return orientation_; }
    const std::string& version() const { return version_; }

    /// A value the build fixes (a service address, a key, a phrase), or nothing.
    std::optional<std::string> buildValue(std::string_view name) const;
    void setBuildValue(std::string_view name, std::string_view value);
    /// The ids of the native extensions the build carries; one that is not listed is missing.
    const std::vector<std::string>& extensions() const { return extensions_; }
    bool hasExtension(std::string_view id) const;

private:
    std::string applicationId_;
    std::string renderMode_;
    std::string orientation_;
    std::string version_;
    std::map<std::string, std::string, std::less<>> settings_;
    std::map<std::string, std::string, std::less<>> buildValues_;
    std::vector<std::string> extensions_;
};

/// Splits `text` at every `separator`; an empty text gives one empty piece.
std::vector<std::string> splitText(std::string_view text, char separator);
/// Reads "name,value,ignored" as a name and the text between the first and the second ","; an entry without
/// "," has no value.
std::pair<std::string, std::optional<std::string>> nameAndValue(std::string_view entry);

}  // namespace host
