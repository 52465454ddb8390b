/// Feeds a time server's reply, a datagram anyone on the path may forge, through its decoding and the reading
/// of the server's clock from it.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "games/fernhollow/NtpPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    games::fernhollow::NtpPacket packet;
    const bool decoded = packet.populateObjectFromBA(std::span<const std::uint8_t>(data, size));
    if (decoded != (size == games::fernhollow::NtpPacket::SIZE) || decoded != packet.populated()) {
        std::abort();
    }
    if (decoded && !std::isfinite(packet.getLocalizedTimeserverDate())) {
        std::abort();
    }
    return 0;
}
