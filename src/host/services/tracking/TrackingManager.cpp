/*
 * Sends each event by name to the services that the constructor managed to switch on. The
 * constructor sets the two flags, and the later calls only read them, so a service that is
 * unsupported or fails to start stays off for the manager's lifetime. Calls to the services after
 * startup go through send, which keeps their exceptions from the game. The services are tried one
 * after the other, so a failure in Flurry does not stop the Google Analytics send.
 */
#include "host/services/tracking/TrackingManager.h"

#include "host/services/LogMask.h"

namespace host {

namespace {

/// The game's parameters as the extension takes them; what has no such form (a function, a picture) is null.
runtime::ExtensionValue toExtension(const bridge::Value& value)
{
    using Kind = bridge::Value::Kind;
    // Lists and fields are converted recursively and keep their shape. An entry without an
    // extension form keeps its place: {level: 3, done: function} becomes {level: 3, done: null}.
    switch (value.kind()) {
    case Kind::Bool:
        return *value.asBool();
    case Kind::Number:
        return *value.asNumber();
    case Kind::Text:
        return *value.asText();
    case Kind::List: {
        auto converted = runtime::ExtensionValue::array();
        for (const auto& item : *value.asList()) {
            converted.push_back(toExtension(item));
        }
        return converted;
    }
    case Kind::Fields: {
        auto converted = runtime::ExtensionValue::object();
        for (const auto& [key, item] : *value.asRecord()) {
            converted[key] = toExtension(item);
        }
        return converted;
    }
    default:
        return nullptr;
    }
}

}  // namespace

TrackingManager::TrackingManager(const ALSettings& settings, runtime::ExtensionBridge& extensions, ServiceLog log)
    : google_(extensions), flurry_(extensions), log_(std::move(log))
{
    log_.debug("Checking if we should create Google Analytic Tracking");
    if (const auto id = settings.getSetting("ana")) {
        log_.debug("Google-Analytics tracking code was found:" + maskDeviceId(*id));
        log_.debug("Checking if its supported.");
        if (google_.isSupported()) {
            log_.debug("Google-Analytics is supported.  Creating instance and logging GameLaunch.");
            // The id is stored before the launch view is sent, because the call reads it from the
            // member.
            trackingId_ = *id;
            useGoogle_ = true;
            send("Google Analytics", [this] { google_.sendScreenView(trackingId_, GAME_LAUNCH); });
        } else {
            log_.debug("No supported.  Most likely extension is not enabled.");
        }
    }
    log_.debug("Checking if we should create Flurry Tracking");
    if (const auto key = settings.getSetting("flr")) {
        // The key itself never goes into a log, nor does any line that an error might echo it in.
        log_.hideSecret(*key);
        try {
            flurry_.startSession(*key);
            log_.debug("Flurry init complete.");
            // Reached only when startSession returned without throwing, so the flag also means
            // that a session is open.
            useFlurry_ = true;
        } catch (const std::exception&) {
            log_.debug("Problem setting up flurry.");
        }
    }
}

// Catches what derives from std::exception and logs it under the service's name. The call runs
// before send returns, which is why callers may capture their arguments by reference.
void TrackingManager::send(std::string_view service, const std::function<void()>& call) const
{
    try {
        call();
    } catch (const std::exception& error) {
        log_.debug("TrackingManager: " + std::string(service) + " failed: " + error.what());
    }
}

void TrackingManager::trackCustomEvent(std::string_view name)
{
    log_.debug("TrackingManager: " + std::string(name));
    if (useFlurry_) {
        send("Flurry", [&] { flurry_.logEvent(name); });
    }
    if (useGoogle_) {
        send("Google Analytics", [&] { google_.sendScreenView(trackingId_, name); });
    }
}

void TrackingManager::trackCustomEventWithParams(std::string_view event, const bridge::Value& params)
{
    log_.debug("TrackingManager:: trackCustomEventWithParams - " + std::string(event));
    if (useFlurry_) {
        send("Flurry", [&] {
            // Null parameters select the call that takes the name alone, so the extension gets one
            // argument and not a null second one.
            if (params.isNull()) {
                flurry_.logEvent(event);
            } else {
                flurry_.logEvent(event, toExtension(params));
            }
        });
    }
    if (useGoogle_) {
        // Parameters never reach Google Analytics: the screen view carries the name alone.
        send("Google Analytics", [&] { google_.sendScreenView(trackingId_, event); });
    }
}

void TrackingManager::endSession()
{
    // With no session started there is nothing to end, so the extension is not called.
    if (useFlurry_) {
        send("Flurry", [this] { flurry_.endSession(); });
    }
}

}  // namespace host
