#pragma once
/// Usage events to the two analytics services that the host settings switch on: Google Analytics by setting
/// `ana` (the tracking id; each event goes as a screen view of its name) and Flurry by setting `flr` (the
/// application key; events with their parameters, in a session that ends when the app quits). Which services
/// are on is settled once, when the manager is made; every event is logged even with both off.

#include "host/core/ALSettings.h"
#include "host/core/IHostServices.h"
#include "host/services/ServiceLog.h"
#include "host/services/tracking/AnalyticsExtensions.h"

namespace host {

class TrackingManager : public ITrackingManager {
public:
    static constexpr std::string_view GAME_LAUNCH = "GameLaunch";

    TrackingManager(const ALSettings& settings, runtime::ExtensionBridge& extensions, ServiceLog log);

    void trackCustomEvent(std::string_view name) override;
    void trackCustomEventWithParams(std::string_view event, const bridge::Value& params) override;
    void endSession() override;

    bool useGoogle() const { return useGoogle_; }
    bool useFlurry() const { return useFlurry_; }

private:
    /// Runs one send; an analytics failure is logged and never reaches the caller.
    void send(std::string_view service, const std::function<void()>& call) const;

    GoogleAnalyticsExtension google_;
    FlurryExtension flurry_;
    ServiceLog log_;
    std::string trackingId_;
    bool useGoogle_ = false;
    bool useFlurry_ = false;
};

}  // namespace host
