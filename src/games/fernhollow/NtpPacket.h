#pragma once
/// The 48-byte packet of the network time protocol in its simple client form: the request that a client sends,
/// carrying its own clock as the transmit time, and the fields of a server's reply, whose transmit time is the
/// server's clock. All numbers are big-endian; times are seconds since 1900 in 32.32 fixed point.

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace games::fernhollow {

class NtpPacket {
public:
    static constexpr std::size_t SIZE = 48;
    /// Seconds from 1900-01-01, where the protocol counts from, to the Unix epoch.
    static constexpr double UNIX_EPOCH = 2208988800.0;
    static constexpr std::uint8_t VERSION = 3;
    static constexpr std::uint8_t CLIENT_MODE = 3;

    /// The request bytes, stamped with `unixSeconds`, the local clock. Throws `std::logic_error` once the packet
    /// holds a decoded reply.
    std::array<std::uint8_t, SIZE> createNTPRequest(double unixSeconds) const;
    /// Decodes a reply; anything but 48 bytes is ignored, and false.
    bool populateObjectFromBA(std::span<const std::uint8_t> bytes);
    /// The server's transmit time in milliseconds since the Unix epoch. Throws `std::logic_error` before a reply
    /// was decoded.
    double getLocalizedTimeserverDate() const;

    bool populated() const { return populated_; }

    std::uint8_t leapIndicator = 0;
    std::uint8_t version = VERSION;
    std::uint8_t mode = CLIENT_MODE;
    std::uint8_t stratum = 0;
    std::uint8_t pollInterval = 0;
    std::uint8_t precision = 0;
    /// Seconds, from 16.16 fixed point.
    double rootDelay = 0;
    double rootDispersion = 0;
    /// Four bytes read as text: a server's source, or its reference clock's code.
    std::string referenceIdentifier;
    double referenceTimestamp = 0;
    double originateTimestamp = 0;
    double receiveTimestamp = 0;
    double transmitTimestamp = 0;

private:
    bool populated_ = false;
};

}  // namespace games::fernhollow
