#pragma once
/// Opens web and store links outside the app, and the check every opener makes first: a link leaves the app only
/// with a scheme, and never as file:, javascript: or data:.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace runtime {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    /// Opens `url` outside the app; false when it is refused or cannot be opened.
    virtual bool open(const std::string& url) = 0;
};

/// Whether `url` may be handed to the system: it starts with a scheme (a letter, then letters, digits, "+", "-"
/// or "."), followed by ":", that is none of file, javascript and data, and holds no control character.
inline bool isOpenableLink(std::string_view url)
{
    const auto isControl = [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) != 0; };
    if (std::any_of(url.begin(), url.end(), isControl)) {
        return false;
    }
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) {
        return false;
    }
    std::string scheme;
    for (const char c : url.substr(0, colon)) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') {
            return false;
        }
        scheme.push_back(static_cast<char>(std::tolower(u)));
    }
    return scheme != "file" && scheme != "javascript" && scheme != "data";
}

}  // namespace runtime
