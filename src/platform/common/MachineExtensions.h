#pragma once
/// The native extensions that a machine implements itself, because they mean something on a computer: the
/// device's identity and the system log. Vendor kits have no desktop side; they are missing or stand-ins.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/extensions/NativeExtensions.h"

namespace platform::common {

namespace ExtensionIds {
inline constexpr std::string_view DEVICE_IDENTITY = "com.ombra.tovid";
inline constexpr std::string_view WRAPPER_TOOLS = "com.talvik.wrappertools";
}  // namespace ExtensionIds

struct MachineIdentity {
    std::string deviceId;
    std::string packageName;
};

/// One line to the system log, under its tag.
using SystemLog = std::function<void(std::string_view tag, std::string_view message)>;

/// The device identity extension ("getTovid", "getPackageName") and the wrapper tools' system log ("logDebug",
/// and "getInstalledPackages", which on a computer lists no app packages).
std::unique_ptr<runtime::ExtensionSet> makeMachineExtensions(const MachineIdentity& identity, SystemLog log);

}  // namespace platform::common
