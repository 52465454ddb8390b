/*
 * Runs zlib's two checksums over the same bytes and prints them side by side in a form of fixed
 * length, 17 characters.
 */
#include "host/services/DeviceIdHash.h"

#include <fmt/format.h>
#include <zlib.h>

namespace host {

std::string deviceIdHash(std::string_view identity)
{
    const auto* bytes = reinterpret_cast<const Bytef*>(identity.data());
    const auto length = static_cast<uInt>(identity.size());
    // The inner call with a null buffer yields zlib's start value, 0 here and 1 for the Adler-32
    // below.
    const auto crc = crc32(crc32(0L, Z_NULL, 0), bytes, length);
    const auto adler = adler32(adler32(0L, Z_NULL, 0), bytes, length);
    return fmt::format("{:08X}-{:08X}", crc, adler);
}

}  // namespace host
