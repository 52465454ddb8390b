#pragma once
/// A link split for dispatch: its scheme, if it has one, and the rest after the first "://".

#include <optional>
#include <string>
#include <string_view>

namespace host {

struct SimpleURL {
    std::optional<std::string> protocol;
    std::string rest;

    static SimpleURL parseString(std::string_view text);
    /// The link again: scheme + "://" + rest, or the rest alone when there is no scheme.
    std::string toString() const;
};

/// `text` with every byte but letters, digits and "-._~" written as %XX, for a value put into an address.
std::string percentEncode(std::string_view text);

}  // namespace host
