#pragma once
/// The contract of the device-bound settings store: a key-value map kept on the device and synchronised with the
/// publisher's server. It posts "dso_synced" after every server reply and "dso_offline" at most once, never
/// inside the call that started the fetch.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "runtime/events/Object.h"

namespace host {

namespace DeviceStoreEvents {
inline constexpr std::string_view SYNCED = "dso_synced";
inline constexpr std::string_view OFFLINE = "dso_offline";
}  // namespace DeviceStoreEvents

class IDeviceSharedObject : public runtime::Object {
public:
    /// Client keys, the server's settings under "s." + name and its package list under "s:packageNames".
    virtual std::map<std::string, std::string>& data() = 0;
    /// Sends the client's keys to the server and writes the local store.
    virtual void flush() = 0;

    /// Writes every key and value to `log`, after one line that opens the dump.
    void dump(const std::function<void(const std::string&)>& log)
    {
        log("Dump--------------");
        for (const auto& [key, value] : data()) {
            std::string line = key;
            line += ":";
            line += value;
            log(line);
        }
    }
};

}  // namespace host
