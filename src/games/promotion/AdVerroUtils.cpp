/*
 * Holds stateless checks and conversions for promotion data. Link and name tests accept a fixed
 * form and refuse the rest, and loadJSON reads a bounded file and hands its text to
 * parseConfiguration, so packaged and directly supplied text pass the same parser and limits.
 */
#include "games/promotion/AdVerroUtils.h"

#include <algorithm>
#include <exception>
#include <regex>
#include <string>

#include "runtime/storage/Json.h"

namespace games::AdVerroUtils {
namespace {

constexpr std::size_t MAX_NAME_LENGTH = 128;

}  // namespace

bool isWebLink(std::string_view link)
{
    // Anchored at the start: a store link that carries a web address in its query is still a store link.
    static const std::regex web(R"(^(https?|ftp)://[\w-]+(\.[\w-]+)+([/?#:].*)?$)", std::regex::ECMAScript);
    // The whole link must match, and the scheme in lower case. A host of one label, such as
    // localhost, fails, and so does a link containing a line break, because the dot in the pattern
    // does not match one.
    return std::regex_match(link.begin(), link.end(), web);
}

bool isPlainName(std::string_view name)
{
    if (name.empty() || name.size() > MAX_NAME_LENGTH || name.front() == '.') {
        return false;
    }
    // Slashes, spaces and the bytes of non-ASCII letters are refused. Explicit ranges keep the
    // answer independent of the locale.
    return std::all_of(name.begin(), name.end(), [](char c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        return letter || digit || c == '.' || c == '-' || c == '_';
    });
}

runtime::ColorMatrixFilter grayFilter()
{
    constexpr double RED = 0.212671;
    constexpr double GREEN = 0.71516;
    constexpr double BLUE = 0.072169;
    // The three weights add up to 1, so white stays white, while pure red of 255 becomes about 54
    // in each channel. The last row passes alpha through.
    return runtime::ColorMatrixFilter{
        {RED, GREEN, BLUE, 0, 0, RED, GREEN, BLUE, 0, 0, RED, GREEN, BLUE, 0, 0, 0, 0, 0, 1, 0}};
}

runtime::Result<nlohmann::json> loadJSON(const runtime::FileFolder& package, std::string_view path)
{
    auto bytes = package.read(path, MAX_CONFIGURATION_BYTES);
    if (!bytes) {
        return runtime::Failure{bytes.error()};
    }
    return parseConfiguration(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

runtime::Result<nlohmann::json> parseConfiguration(std::string_view text)
{
    try {
        auto value = runtime::parseJson(text, runtime::JsonLimits{.maxBytes = MAX_CONFIGURATION_BYTES});
        if (!value) {
            return runtime::Failure{"not JSON: " + value.error()};
        }
        return value;
    } catch (const std::exception& error) {
        // Exceptions become the same kind of failure as a refused parse, so callers have one error
        // path.
        return runtime::Failure{std::string("not JSON: ") + error.what()};
    }
}

}  // namespace games::AdVerroUtils
