/*
 * Starts the push extension at construction and turns its later events into log lines and, for two
 * of them, an opened link. The order is support test, build values, then `init`; after that
 * `heard` picks a branch by the event's code and ignores codes it does not know. Details arrive as
 * parsed JSON of no assured shape, so the readers test for an object before looking up a name.
 */
#include "host/services/push/EasyPushNotificationManager.h"

#include <fmt/format.h>

#include "host/core/SimpleURL.h"

namespace host {

namespace {

// Text comes back bare, other values as JSON: a badge of 3 and one of "3" both read as 3. A
// missing or null member, or a detail that is no object, gives empty text.
std::string field(const runtime::ExtensionValue& detail, const char* name)
{
    if (!detail.is_object()) {
        return {};
    }
    const auto found = detail.find(name);
    if (found == detail.end() || found->is_null()) {
        return {};
    }
    return found->is_string() ? found->get<std::string>() : found->dump();
}

/// The raw payload, badge and title of a notification, as the log shows them.
std::string notificationLine(const runtime::ExtensionValue& detail)
{
    return fmt::format("payload={},{},{}", maskedPayload(field(detail, "payload")), field(detail, "badge"),
                       field(detail, "title"));
}

}  // namespace

std::string maskedPayload(std::string_view payload)
{
    // The 7 characters of {"a":1} are logged as "*** (7 characters)", and an absent payload as 0.
    return fmt::format("*** ({} characters)", payload.size());
}

EasyPushNotificationManager::EasyPushNotificationManager(const ALSettings& settings,
                                                         runtime::ExtensionBridge& extensions, IURLHandler* urlHandler,
                                                         ServiceLog log)
    : extension_(extensions), log_(std::move(log))
{
    // Tested only here: notifications turned on later in the run do not start the service.
    if (!extension_.isSupported() || !extension_.notificationsAvailable()) {
        log_.debug("Push is not supported or is turned off...");
        return;
    }
    log_.debug("InitGameThrive EasyPush system");
    // Each value falls back on its own, so a build may set one and leave the other at its default.
    const auto applicationId = settings.buildValue(APPLICATION_ID_VALUE).value_or(std::string(DEFAULT_APPLICATION_ID));
    const auto sender = settings.buildValue(SENDER_NUMBER_VALUE).value_or(std::string(DEFAULT_SENDER_NUMBER));
    // The callback holds `this`, so the manager must stay at its address while events can arrive.
    extension_.init(applicationId, sender,
                    [this](std::string_view code, const runtime::ExtensionValue& detail) { heard(code, detail); });
    active_ = true;
    urlHandler_ = urlHandler;
}

void EasyPushNotificationManager::heard(std::string_view code, const runtime::ExtensionValue& detail)
{
    if (code == PushExtension::TOKEN_REGISTERED) {
        log_.debug("push token registered");
    } else if (code == PushExtension::TOKEN_REG_FAILED) {
        log_.debug("reg failed: " + field(detail, "errorId") + "=" + field(detail, "message"));
    } else if (code == PushExtension::FOREGROUND_NOTIFICATION) {
        // Text that did not parse arrives as a discarded value, whose `dump` would give a
        // placeholder word; it is counted as empty instead.
        log_.debug("raw:" + maskedPayload(detail.is_discarded() ? std::string() : detail.dump()));
        log_.debug("onForegroundNotificationm, " + notificationLine(detail));
    } else if (code == PushExtension::RESUMED_FROM_NOTIFICATION) {
        log_.debug("onResumeNotification, " + notificationLine(detail));
        if (detail.is_object() && detail.contains("custom") && detail["custom"].is_object()) {
            for (const auto& [name, value] : detail["custom"].items()) {
                // Names are logged in clear and only values are masked, so a custom name must not
                // itself carry private data.
                log_.debug(name + ": " + maskedPayload(value.is_string() ? value.get<std::string>() : value.dump()));
            }
        }
        openLink(detail);
    } else if (code == PushExtension::ALERT_DISMISSED) {
        log_.debug("Alert dismissed, " + notificationLine(detail));
        openLink(detail);
    }
}

void EasyPushNotificationManager::openLink(const runtime::ExtensionValue& detail)
{
    // These tests must precede the lookup below: `[]` on a constant JSON value requires the key to
    // exist.
    if (!detail.is_object() || !detail.contains("custom") || !detail["custom"].is_object()) {
        return;
    }
    const auto& custom = detail["custom"];
    const auto link = custom.find("link");
    // A null handler is accepted and means that links are not opened.
    if (link == custom.end() || !link->is_string() || !urlHandler_) {
        return;
    }
    urlHandler_->handleURL(SimpleURL::parseString(link->get<std::string>()));
}

}  // namespace host
