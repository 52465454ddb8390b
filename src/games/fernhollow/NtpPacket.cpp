/*
 * Turns a packet's fields into the bytes of a request and reads a reply back into the same fields.
 * The helpers convert between big-endian bytes and seconds held as doubles. The flag populated_
 * sets the order of calls: requests come before a reply is decoded, the server's time after it.
 */
#include "games/fernhollow/NtpPacket.h"

#include <cmath>
#include <stdexcept>

namespace games::fernhollow {
namespace {

constexpr std::size_t ROOT_DELAY = 4;
constexpr std::size_t ROOT_DISPERSION = 8;
constexpr std::size_t REFERENCE_ID = 12;
constexpr std::size_t REFERENCE_TIME = 16;
constexpr std::size_t ORIGINATE_TIME = 24;
constexpr std::size_t RECEIVE_TIME = 32;
constexpr std::size_t TRANSMIT_TIME = 40;
constexpr std::size_t ID_LENGTH = 4;
constexpr std::size_t TIMESTAMP_LENGTH = 8;
constexpr double BYTE = 256.0;
constexpr double WORD = 4294967296.0;
constexpr double MS_A_SECOND = 1000.0;

/// A 16.16 field: whole seconds in the first two bytes, the fraction in the last two.
double shortSeconds(std::span<const std::uint8_t> bytes, std::size_t at)
{
    // Bytes 0, 1, 128, 0 give 0 + 1 + 128 / 256 + 0 = 1.5 seconds.
    return bytes[at] * BYTE + bytes[at + 1] + bytes[at + 2] / BYTE + bytes[at + 3] / (BYTE * BYTE);
}

/// A 32.32 timestamp: the byte at i weighs 256 to the power 3 - i.
double timestamp(std::span<const std::uint8_t> bytes, std::size_t at)
{
    double seconds = 0;
    for (std::size_t i = 0; i < TIMESTAMP_LENGTH; ++i) {
        // The exponent runs from 3 down to -4, so the fraction starts at i = 4 with a weight of
        // 1/256.
        seconds += bytes[at + i] * std::pow(BYTE, 3.0 - static_cast<double>(i));
    }
    return seconds;
}

void writeTimestamp(std::array<std::uint8_t, NtpPacket::SIZE>& bytes, std::size_t at, double seconds)
{
    // 2.5 splits into high 2 and low 0.5 * 4294967296 = 2147483648, written as 0, 0, 0, 2, 128, 0,
    // 0, 0. The fraction is below 1, so low fits in four bytes.
    const double whole = std::floor(seconds);
    auto high = static_cast<std::uint64_t>(whole);
    auto low = static_cast<std::uint64_t>((seconds - whole) * WORD);
    for (std::size_t i = 0; i < ID_LENGTH; ++i) {
        const std::size_t shift = 8 * (ID_LENGTH - 1 - i);
        bytes[at + i] = static_cast<std::uint8_t>((high >> shift) & 0xFF);
        bytes[at + ID_LENGTH + i] = static_cast<std::uint8_t>((low >> shift) & 0xFF);
    }
}

}  // namespace

std::array<std::uint8_t, NtpPacket::SIZE> NtpPacket::createNTPRequest(double unixSeconds) const
{
    // Decoding replaces version, mode and the other header fields with the server's, which a
    // request would then send.
    if (populated_) {
        throw std::logic_error("You can only create a request before the object is populated");
    }
    std::array<std::uint8_t, SIZE> bytes{};
    // The defaults 0, 3 and 3 pack into 0 + 24 + 3 = 27.
    bytes[0] = static_cast<std::uint8_t>((leapIndicator << 6) | (version << 3) | mode);
    bytes[1] = stratum;
    bytes[2] = pollInterval;
    bytes[3] = precision;
    writeTimestamp(bytes, TRANSMIT_TIME, unixSeconds + UNIX_EPOCH);
    return bytes;
}

bool NtpPacket::populateObjectFromBA(std::span<const std::uint8_t> bytes)
{
    // Checked before any field is written, so a refused reply leaves the object as it was and the
    // fixed offsets stay in range.
    if (bytes.size() != SIZE) {
        return false;
    }
    leapIndicator = static_cast<std::uint8_t>(bytes[0] >> 6);
    version = static_cast<std::uint8_t>((bytes[0] >> 3) & 0x07);
    mode = static_cast<std::uint8_t>(bytes[0] & 0x07);
    stratum = bytes[1];
    pollInterval = bytes[2];
    precision = bytes[3];
    rootDelay = shortSeconds(bytes, ROOT_DELAY);
    rootDispersion = shortSeconds(bytes, ROOT_DISPERSION);
    // The explicit length keeps zero bytes, so the text is four characters long whatever came.
    referenceIdentifier.assign(reinterpret_cast<const char*>(bytes.data() + REFERENCE_ID), ID_LENGTH);
    referenceTimestamp = timestamp(bytes, REFERENCE_TIME);
    originateTimestamp = timestamp(bytes, ORIGINATE_TIME);
    receiveTimestamp = timestamp(bytes, RECEIVE_TIME);
    transmitTimestamp = timestamp(bytes, TRANSMIT_TIME);
    populated_ = true;
    return true;
}

double NtpPacket::getLocalizedTimeserverDate() const
{
    if (!populated_) {
        throw std::logic_error("You must first populate the data using populateObjectFromBA");
    }
    // No time zone is applied: a transmit time of 2208988801.5 gives 1500.
    return transmitTimestamp * MS_A_SECOND - UNIX_EPOCH * MS_A_SECOND;
}

}  // namespace games::fernhollow
