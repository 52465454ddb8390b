#pragma once
/// Small helpers for the addresses that the app builds: percent-encoding, query strings in a chosen key order, and
/// resolving a link against the page it stands on.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runtime {

/// Key and value pairs, kept in the order given.
using QueryPairs = std::vector<std::pair<std::string, std::string>>;

/// Every byte outside the unreserved set (letters, digits, "-", ".", "_", "~") as %XX, so that a value holding
/// "&", "=", "?" or "/" arrives whole.
std::string percentEncode(std::string_view text);
/// The bytes that `percentEncode` wrote; nothing when an escape is malformed.
std::optional<std::string> percentDecode(std::string_view text);

/// A query value and a path segment are encoded alike: both keep only the unreserved characters.
inline std::string encodeQueryValue(std::string_view value)
{
    return percentEncode(value);
}
inline std::string encodePathSegment(std::string_view segment)
{
    return percentEncode(segment);
}

/// "k1=v1&k2=v2" with keys and values encoded, in the order of `pairs`. Empty for no pairs.
std::string buildQuery(const QueryPairs& pairs);

/// The scheme of `url` in lower case ("https"), or nothing when it does not start with one.
std::optional<std::string> urlScheme(std::string_view url);

/// `reference` resolved against `base` as a browser does; nothing when either cannot be read. A reference with
/// a scheme is returned as written.
std::optional<std::string> resolveUrl(std::string_view base, std::string_view reference);

/// The relative path inside the package that a "package:///path" address names (percent-escapes undone), or
/// nothing when the address is not one or would leave the package: "..", an absolute or empty path, a
/// backslash or a NUL.
std::optional<std::string> packagePath(std::string_view url);

}  // namespace runtime
