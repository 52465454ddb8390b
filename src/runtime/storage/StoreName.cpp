/*
 * Checks a store name's length, then builds its file name byte by byte, escaping what keptAsIs
 * refuses and ending with the extension.
 */
#include "runtime/storage/StoreName.h"

#include <fmt/format.h>

namespace runtime {

namespace {

bool keptAsIs(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

Result<std::string> storeFileName(std::string_view name)
{
    if (name.empty()) {
        return Failure{"a store needs a name"};
    }
    // The limit counts bytes before escaping: 80 escaped bytes give 240 characters, 245 with the
    // extension.
    if (name.size() > MAX_STORE_NAME) {
        return Failure{
            fmt::format("a store name of {} bytes is longer than the {} allowed", name.size(), MAX_STORE_NAME)};
    }
    std::string file;
    file.reserve(name.size() + STORE_FILE_EXTENSION.size());
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (keptAsIs(byte)) {
            file += c;
        } else {
            // The percent sign is itself escaped, so "a/b" gives "a%2Fb" while "a%2Fb" gives
            // "a%252Fb".
            file += fmt::format("%{:02X}", byte);
        }
    }
    file += STORE_FILE_EXTENSION;
    return file;
}

}  // namespace runtime
