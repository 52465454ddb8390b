#pragma once
/// The contracts of the host services that start-up creates and the game host and hub call: tracking, the
/// newsletter, sharing, overlays, quick launch and push notifications. Each comes with its "none configured"
/// form, which is what a build without the service runs: it logs where the service would log and does nothing
/// else.

#include <functional>
#include <string>
#include <string_view>

#include "bridge/Value.h"

namespace host {

using DebugLogFn = std::function<void(const std::string&)>;

class ITrackingManager {
public:
    virtual ~ITrackingManager() = default;
    virtual void trackCustomEvent(std::string_view name) = 0;
    virtual void trackCustomEventWithParams(std::string_view event, const bridge::Value& params) = 0;
    virtual void endSession() = 0;
};

class IRetentionManager {
public:
    virtual ~IRetentionManager() = default;
    virtual void receiveGameState(std::string_view gameState) = 0;
    /// Puts the newsletter's opt-in up in place of an advert: true when it is up, false when there is none.
    virtual bool showEmailSignUpAd() { return false; }
};

class ISharingManager {
public:
    virtual ~ISharingManager() = default;
    virtual void shareImage(const bridge::Picture& image, std::string_view title, std::string_view message) = 0;
    virtual void shareText(std::string_view title, std::string_view message) = 0;
};

class IOverlayManager {
public:
    virtual ~IOverlayManager() = default;
    /// One entry of setting `ovr`: a name, or name,alignY,alignX.
    virtual void registerOverlay(std::string_view entry) = 0;
    virtual void checkOverlaysWithGameLocation(std::string_view location) = 0;
    virtual void onActivate() = 0;
    /// Takes the overlay of that name off the screen, if it shows; one that does not hide by itself too.
    virtual void closeOverlayNamed(std::string_view name) { static_cast<void>(name); }
};

class IQuickLaunchManager {
public:
    virtual ~IQuickLaunchManager() = default;
    virtual void checkOverlaysWithGameLocation(std::string_view gameState) = 0;
};

/// No analytics service is switched on: events are only written to the debug log.
class NoTracking : public ITrackingManager {
public:
    explicit NoTracking(DebugLogFn log) : log_(std::move(log)) {}
    void trackCustomEvent(std::string_view name) override { log_("TrackingManager: " + std::string(name)); }
    void trackCustomEventWithParams(std::string_view, const bridge::Value&) override {}
    void endSession() override {}

private:
    DebugLogFn log_;
};

class NoRetention : public IRetentionManager {
public:
    void receiveGameState(std::string_view) override {}
};

class NoSharing : public ISharingManager {
public:
    void shareImage(const bridge::Picture&, std::string_view, std::string_view) override {}
    void shareText(std::string_view, std::string_view) override {}
};

/// No overlay is registered: locations are only written to the debug log.
class NoOverlays : public IOverlayManager {
public:
    explicit NoOverlays(DebugLogFn log) : log_(std::move(log)) {}
    void registerOverlay(std::string_view) override {}
    void checkOverlaysWithGameLocation(std::string_view location) override
    {
        log_("Check overlay with location of:" + std::string(location));
    }
    void onActivate() override {}

private:
    DebugLogFn log_;
};

class NoQuickLaunch : public IQuickLaunchManager {
public:
    void checkOverlaysWithGameLocation(std::string_view) override {}
};

}  // namespace host
