/*
 * Checks the size and the nesting of JSON text before the library's parser sees it, so text beyond
 * either limit costs at most one linear scan. The library's own exceptions are turned into a
 * `Failure`, and the overload for bytes views them as text in place and takes the same path.
 */
#include "runtime/storage/Json.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

namespace runtime {

namespace {

/// The deepest nesting of arrays and objects in `text`, counting brackets outside strings only.
std::size_t nestingDepth(std::string_view text, std::size_t stopAbove)
{
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                // The next character is skipped whatever it is: in `"a\"["` the second quote does
                // not end the string, so the bracket is not counted.
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // With a limit of 128 the scan ends at the 129th open level and answers 129.
            if (deepest > stopAbove) {
                return deepest;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The test for `depth > 0` keeps a stray closing bracket from wrapping the unsigned
            // count; rejecting such text is left to the parser.
            --depth;
        }
    }
    return deepest;
}

/// The library's message without its "[json.exception.parse_error.101] " prefix.
std::string plainMessage(const std::exception& error)
{
    std::string_view text = error.what();
    if (text.starts_with('[')) {
        if (const auto end = text.find("] "); end != std::string_view::npos) {
            text.remove_prefix(end + 2);
        }
    }
    return std::string(text);
}

}  // namespace

Result<nlohmann::json> parseJson(std::string_view text, JsonLimits limits)
{
    if (text.size() > limits.maxBytes) {
        return Failure{fmt::format("JSON of {} bytes is more than the {} allowed", text.size(), limits.maxBytes)};
    }
    if (nestingDepth(text, limits.maxDepth) > limits.maxDepth) {
        return Failure{fmt::format("JSON nested deeper than {} levels", limits.maxDepth)};
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        return Failure{plainMessage(error)};
    }
}

Result<nlohmann::json> parseJson(std::span<const std::uint8_t> bytes, JsonLimits limits)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return parseJson(text, limits);
}

}  // namespace runtime
