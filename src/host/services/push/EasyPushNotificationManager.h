#pragma once
/// Registers the device with the push service and opens the link that a notification carries when the player
/// opens the app from it or dismisses its alert; one that arrives while the app is in front opens nothing. Its
/// log lines never show a token, nor a payload's contents: payloads may carry what identifies a player.

#include <memory>
#include <string>

#include "host/core/ALSettings.h"
#include "host/core/IURLHandler.h"
#include "host/services/ServiceLog.h"
#include "host/services/push/PushExtension.h"

namespace host {

class EasyPushNotificationManager {
public:
    /// The build values of the service's application id and sender number, and what a build without them uses.
    static constexpr std::string_view APPLICATION_ID_VALUE = "pushApplicationId";
    static constexpr std::string_view SENDER_NUMBER_VALUE = "pushSenderNumber";
    static constexpr std::string_view DEFAULT_APPLICATION_ID = "6f1c2a8e-3b4d-4e5f-9a0b-1c2d3e4f5a6b";
    static constexpr std::string_view DEFAULT_SENDER_NUMBER = "104729356812";

    /// Starts at once; inactive for the run on a device without push or with notifications off.
    /// `urlHandler` must outlive the manager.
    EasyPushNotificationManager(const ALSettings& settings, runtime::ExtensionBridge& extensions,
                                IURLHandler* urlHandler, ServiceLog log);

    bool active() const { return active_; }

private:
    void heard(std::string_view code, const runtime::ExtensionValue& detail);
    void openLink(const runtime::ExtensionValue& detail);

    PushExtension extension_;
    IURLHandler* urlHandler_ = nullptr;
    ServiceLog log_;
    bool active_ = false;
};

/// A payload as a log line may show it: its size, never its text.
std::string maskedPayload(std::string_view payload);

}  // namespace host
