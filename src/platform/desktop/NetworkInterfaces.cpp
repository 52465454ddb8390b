/*
 * Folds the flat list of getifaddrs, where an interface appears once for each address, into one
 * entry per name. Each record first finds or makes its entry and then adds its hardware address or
 * its text address, so entries keep the order in which their names first appear.
 */
#include "platform/desktop/NetworkInterfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <memory>

#include <fmt/format.h>

namespace platform::desktop {

namespace {

// Families other than IPv4 and IPv6 leave the buffer zeroed and give an empty text, which the
// caller skips. The IPv6 size is large enough for both forms.
std::string addressText(const sockaddr* address)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address->sa_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
    } else if (address->sa_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
    }
    return text;
}

// The reference points into `list` and holds only until the next entry is added, so the caller
// fetches it anew for each record. The flags come from the first record of a name.
runtime::NetworkInterface& entryFor(std::vector<runtime::NetworkInterface>& list, const ifaddrs& record)
{
    const auto found = std::find_if(
        list.begin(), list.end(), [&](const runtime::NetworkInterface& each) { return each.name == record.ifa_name; });
    if (found != list.end()) {
        return *found;
    }
    runtime::NetworkInterface& added = list.emplace_back();
    added.name = record.ifa_name;
    added.up = (record.ifa_flags & IFF_UP) != 0;
    added.loopback = (record.ifa_flags & IFF_LOOPBACK) != 0;
    return added;
}

}  // namespace

// The bytes 02, 00, 0a become "02:00:0a". A length of 0 also gives an empty text, as no byte is
// then non-zero.
std::string hardwareAddressText(const unsigned char* bytes, std::size_t length)
{
    if (std::all_of(bytes, bytes + length, [](unsigned char byte) { return byte == 0; })) {
        return {};
    }
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        text += fmt::format("{}{:02x}", i == 0 ? "" : ":", bytes[i]);
    }
    return text;
}

std::vector<runtime::NetworkInterface> listNetworkInterfaces()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return {};
    }
    // Frees the records on every way out; the entries hold copies of their texts.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> records(first, &freeifaddrs);
    std::vector<runtime::NetworkInterface> list;
    for (const ifaddrs* record = first; record; record = record->ifa_next) {
        runtime::NetworkInterface& entry = entryFor(list, *record);
        // The entry already exists by now, so an interface without any address is still listed.
        if (!record->ifa_addr) {
            continue;
        }
        if (record->ifa_addr->sa_family == AF_PACKET) {
            const auto* link = reinterpret_cast<const sockaddr_ll*>(record->ifa_addr);
            // The reported length is held to the size of the array, so that a longer one cannot
            // lead to reading past it.
            const std::size_t length = std::min<std::size_t>(link->sll_halen, sizeof link->sll_addr);
            entry.hardwareAddress = hardwareAddressText(link->sll_addr, length);
        } else if (const std::string text = addressText(record->ifa_addr); !text.empty()) {
            entry.addresses.push_back(text);
        }
    }
    return list;
}

}  // namespace platform::desktop
