/*
 * Converts IPv4 addresses between dotted text, four octets and the 32-bit form that sockets use.
 */
#include "runtime/net/Ipv4Address.h"

#include <arpa/inet.h>

#include <cstring>

#include <fmt/format.h>

namespace runtime {

std::optional<Ipv4Address> Ipv4Address::parse(std::string_view text)
{
    // inet_pton needs a zero-terminated string, which a string_view need not be.
    const std::string copy(text);
    in_addr address{};
    if (inet_pton(AF_INET, copy.c_str(), &address) != 1) {
        return std::nullopt;
    }
    return fromNetworkOrder(address.s_addr);
}

std::string Ipv4Address::toString() const
{
    return fmt::format("{}.{}.{}.{}", octets[0], octets[1], octets[2], octets[3]);
}

std::uint32_t Ipv4Address::networkOrder() const
{
    std::uint32_t value = 0;
    std::memcpy(&value, octets.data(), sizeof value);
    return value;
}

Ipv4Address Ipv4Address::fromNetworkOrder(std::uint32_t value)
{
    Ipv4Address address;
    std::memcpy(address.octets.data(), &value, sizeof value);
    return address;
}

}  // namespace runtime
