/*
 * Subscribes to the extension at construction if it reports support, then reduces its status
 * events to two codes and logs the fields of their JSON text.
 */
#include "host/services/push/LocalNotifications.h"

#include "host/services/push/EasyPushNotificationManager.h"

namespace host {

LocalNotifications::LocalNotifications(runtime::ExtensionBridge& extensions, ServiceLog log)
    : context_(extensions.find(EXTENSION_ID)), log_(std::move(log))
{
    // Availability is tested first, so an absent extension is not called.
    if (!context_.available() || context_.callOr("isSupported", {}, false, false) != true) {
        log_.debug("Local notifications are not supported on this device.");
        return;
    }
    context_.onStatus(this, [this](runtime::StatusEvent& event) { heard(event.code, event.level); });
    listening_ = true;
    log_.debug("Local notifications ready");
}

void LocalNotifications::heard(std::string_view code, std::string_view detail)
{
    if (code != RECEIVED && code != OPENED) {
        return;
    }
    // The last argument turns exceptions off: malformed text gives a discarded value, which is no
    // object, so the event is still logged, with empty fields.
    const auto notification = runtime::ExtensionValue::parse(detail, nullptr, false);
    const auto text = [&notification](const char* name) {
        if (!notification.is_object() || !notification.contains(name) || !notification[name].is_string()) {
            return std::string();
        }
        return notification[name].get<std::string>();
    };
    // `dump` gives the JSON form, so {"id":7} counts as 8 characters, and the text "ab" as 4 with
    // its quotes.
    const std::string data =
        notification.is_object() && notification.contains("data") ? notification["data"].dump() : std::string();
    log_.debug("OnNotification");
    log_.debug(text("type") + ": " + text("title") + "/ " + text("message") + " /" + maskedPayload(data));
}

}  // namespace host
