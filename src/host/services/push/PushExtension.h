#pragma once
/// The app side of the push-notification extension, as the push manager uses it: the support test, whether
/// the player left notifications on, the service's start with its application id and sender number, and its
/// five events. An event's detail comes as JSON text: the token, the error, or a notification's raw payload,
/// badge, title and custom payload.

#include <functional>
#include <string>
#include <string_view>

#include "runtime/events/Object.h"
#include "runtime/extensions/ExtensionBridge.h"

namespace host {

class PushExtension : public runtime::Object {
public:
    static constexpr std::string_view EXTENSION_ID = "com.gamethrive.push";

    static constexpr std::string_view TOKEN_REGISTERED = "TOKEN_REGISTERED";
    static constexpr std::string_view TOKEN_REG_FAILED = "TOKEN_REG_FAILED";
    static constexpr std::string_view FOREGROUND_NOTIFICATION = "FOREGROUND_NOTIFICATION";
    static constexpr std::string_view RESUMED_FROM_NOTIFICATION = "RESUMED_FROM_NOTIFICATION";
    static constexpr std::string_view ALERT_DISMISSED = "ALERT_DISMISSED";

    explicit PushExtension(runtime::ExtensionBridge& extensions) : context_(extensions.find(EXTENSION_ID)) {}

    bool isSupported() const { return context_.callOr("isSupported", {}, false, false) == true; }
    bool notificationsAvailable() const { return context_.callOr("notificationsAvailable", {}, false, false) == true; }
    /// Starts the service and hands each event's code and detail to `heard`.
    void init(std::string_view applicationId, std::string_view senderNumber,
              std::function<void(std::string_view code, const runtime::ExtensionValue& detail)> heard)
    {
        context_.call("init", {std::string(applicationId), std::string(senderNumber), true});
        context_.onStatus(this, [heard = std::move(heard)](runtime::StatusEvent& event) {
            heard(event.code, runtime::ExtensionValue::parse(event.level, nullptr, false));
        });
    }

private:
    runtime::ExtensionContext context_;
};

}  // namespace host
