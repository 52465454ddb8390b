#pragma once
/// The app side of the publisher's operating-system extension: opening a link through the system's view action,
/// the system log and short notices. It never raises an error; without the extension it does nothing.

#include <string_view>

#include "host/core/DeviceExtensions.h"
#include "runtime/extensions/ExtensionBridge.h"

namespace host {

class AndroidOS {
public:
    static constexpr std::string_view EXTENSION_ID = ExtensionIds::OS_UTILITIES;

    explicit AndroidOS(runtime::ExtensionBridge& extensions) : context_(extensions.find(EXTENSION_ID)) {}

    void launchViewIntent(std::string_view url) const { call("launchViewIntent", url); }
    void logDebug(std::string_view text) const { call("logDebug", text); }
    void logError(std::string_view text) const { call("logError", text); }
    void makeToast(std::string_view text) const { call("makeToast", text); }

private:
    void call(std::string_view function, std::string_view argument) const
    {
        context_.callOr(function, {std::string(argument)}, nullptr, nullptr);
    }

    runtime::ExtensionContext context_;
};

}  // namespace host
