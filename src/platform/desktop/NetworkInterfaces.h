#pragma once
/// The machine's network interfaces from getifaddrs: one entry for each name, with the hardware address of its
/// link-layer record and the IPv4 and IPv6 addresses of the others.

#include <cstddef>
#include <string>
#include <vector>

#include "runtime/machine/NetworkInterface.h"

namespace platform::desktop {

std::vector<runtime::NetworkInterface> listNetworkInterfaces();

/// `length` bytes as lower-case hex pairs joined by ":"; empty when all are zero (an interface without one).
std::string hardwareAddressText(const unsigned char* bytes, std::size_t length);

}  // namespace platform::desktop
