#include "runtime/net/LinkOpener.h"

#include <algorithm>
#include <array>

#include "runtime/net/Url.h"

namespace runtime {

namespace {

constexpr std::array<std::string_view, 4> REFUSED_SCHEMES = {"file", "javascript", "data", "vbscript"};
constexpr std::size_t SHORTEST_SCHEME = 2;

bool isSafeCharacter(char c)
{
    const auto code = static_cast<unsigned char>(c);
    return code > ' ' && code != 0x7F;
}

}  // namespace

bool isOpenableLink(std::string_view url)
{
    const auto scheme = urlScheme(url);
    if (!scheme || scheme->size() < SHORTEST_SCHEME) {
        return false;
    }
    if (std::find(REFUSED_SCHEMES.begin(), REFUSED_SCHEMES.end(), *scheme) != REFUSED_SCHEMES.end()) {
        return false;
    }
    // Something must follow the scheme, and nothing may hide a second line or argument in it.
    return url.size() > scheme->size() + 1 && std::all_of(url.begin(), url.end(), isSafeCharacter);
}

}  // namespace runtime
