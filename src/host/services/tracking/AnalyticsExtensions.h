#pragma once
/// The app sides of the two analytics extensions, as usage tracking uses them. Google Analytics: a support
/// test, and a screen view of a name sent with the tracker of a tracking id. Flurry: a session started with the
/// application key (it may throw), events by name with or without parameters, and the end of the session.

#include <string>
#include <string_view>

#include "runtime/extensions/ExtensionBridge.h"

namespace host {

class GoogleAnalyticsExtension {
public:
    static constexpr std::string_view EXTENSION_ID = "com.google.analytics";

    explicit GoogleAnalyticsExtension(runtime::ExtensionBridge& extensions) : context_(extensions.find(EXTENSION_ID)) {}

    bool isSupported() const { return context_.callOr("isSupported", {}, false, false) == true; }
    void sendScreenView(std::string_view trackingId, std::string_view screenName) const
    {
        context_.call("sendScreenView", {std::string(trackingId), std::string(screenName)});
    }

private:
    runtime::ExtensionContext context_;
};

class FlurryExtension {
public:
    static constexpr std::string_view EXTENSION_ID = "com.flurry.analytics";

    explicit FlurryExtension(runtime::ExtensionBridge& extensions) : context_(extensions.find(EXTENSION_ID)) {}

    /// Throws `runtime::ExtensionError` when the extension is missing or refuses the key.
    void startSession(std::string_view applicationKey) const
    {
        if (!context_.available()) {
            throw runtime::ExtensionError("the Flurry extension is missing");
        }
        context_.call("startSession", {std::string(applicationKey)});
    }
    void logEvent(std::string_view name) const { context_.call("logEvent", {std::string(name)}); }
    void logEvent(std::string_view name, const runtime::ExtensionValue& parameters) const
    {
        context_.call("logEvent", {std::string(name), parameters});
    }
    void endSession() const { context_.call("endSession"); }

private:
    runtime::ExtensionContext context_;
};

}  // namespace host
