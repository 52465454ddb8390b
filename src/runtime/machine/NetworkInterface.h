#pragma once
/// One network interface of the machine as the app may see it: its name, its hardware address and the
/// addresses it holds. Device identity and diagnostics read them; nothing is sent from here.

#include <string>
#include <vector>

namespace runtime {

struct NetworkInterface {
    std::string name;
    /// Six or more bytes as lower-case hex pairs joined by ":"; empty when the interface has none (loopback).
    std::string hardwareAddress;
    /// IPv4 and IPv6 addresses in their usual text form.
    std::vector<std::string> addresses;
    bool up = false;
    bool loopback = false;

    bool operator==(const NetworkInterface&) const = default;
};

}  // namespace runtime
