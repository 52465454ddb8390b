#pragma once
/// Hears the local-notification extension: a notification that arrives while the app runs, and a return to
/// the app from one, each written to the debug log with its type, title and message. Its extra data may carry
/// what identifies a player, so the log shows only its size.

#include <string_view>

#include "host/services/ServiceLog.h"
#include "runtime/events/Object.h"
#include "runtime/extensions/ExtensionBridge.h"

namespace host {

class LocalNotifications : public runtime::Object {
public:
    static constexpr std::string_view EXTENSION_ID = "com.zelkora.localnotifications";
    static constexpr std::string_view RECEIVED = "notificationReceived";
    static constexpr std::string_view OPENED = "notificationOpened";

    /// Starts hearing at once where the extension is supported; says so in the log either way.
    LocalNotifications(runtime::ExtensionBridge& extensions, ServiceLog log);

    bool listening() const { return listening_; }

private:
    void heard(std::string_view code, std::string_view detail);

    runtime::ExtensionContext context_;
    ServiceLog log_;
    bool listening_ = false;
};

}  // namespace host
