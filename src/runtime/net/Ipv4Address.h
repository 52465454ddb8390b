#pragma once
/// An IPv4 address, as the UDP socket and the name resolver pass it around.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

struct Ipv4Address {
    std::array<std::uint8_t, 4> octets{};

    bool operator==(const Ipv4Address&) const = default;

    /// Dotted form ("192.0.2.1"); nothing for anything else.
    static std::optional<Ipv4Address> parse(std::string_view text);
    static Ipv4Address loopback() { return {{127, 0, 0, 1}}; }

    std::string toString() const;
    /// In network byte order, as sockets take it.
    std::uint32_t networkOrder() const;
    static Ipv4Address fromNetworkOrder(std::uint32_t value);
};

}  // namespace runtime
