#pragma once
/// The app side of the publisher family's device-identifier extension: the device identifier that ties this
/// device to the publisher's services, and the app's package name. Nothing is kept: every call asks the native
/// side again. No error leaves it: a missing extension answers "unknown", a failing call the empty text.

#include <optional>
#include <string>
#include <string_view>

#include "host/core/DeviceExtensions.h"
#include "runtime/extensions/ExtensionBridge.h"

namespace host {

class Tovid {
public:
    static constexpr std::string_view EXTENSION_ID = ExtensionIds::DEVICE_ID;
    static constexpr std::string_view MISSING = DeviceExtensions::MISSING;

    explicit Tovid(runtime::ExtensionBridge& extensions) : context_(extensions.find(EXTENSION_ID)) {}

    /// The identifier; absent when the native side answers something that is not a text.
    std::optional<std::string> getTovid() const { return text("getTovid"); }
    std::optional<std::string> getPackageName() const { return text("getPackageName"); }
    /// Hands the values to the native log unchanged; nothing without the extension, and a failure is dropped.
    void logcat(const runtime::ExtensionArgs& values) const;

private:
    std::optional<std::string> text(std::string_view function) const;

    runtime::ExtensionContext context_;
};

}  // namespace host
