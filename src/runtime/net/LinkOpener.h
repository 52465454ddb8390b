#pragma once
/// Opens web and store links outside the app: the browser, a store, a mail program. Every opener refuses what
/// could run or read something on this machine instead: `file:`, `javascript:` and `data:` links, and anything
/// without a scheme.

#include <string>
#include <string_view>

namespace runtime {

/// Whether `url` may be handed to the machine to open: it starts with a scheme of two or more characters (a single
/// letter would be a drive), that scheme is none of the refused ones, and it holds no control characters or
/// spaces that could split it.
bool isOpenableLink(std::string_view url);

class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    /// Opens `url`, or refuses it. True when it was handed on; false when it was refused or could not be opened.
    virtual bool open(const std::string& url) = 0;
};

}  // namespace runtime
