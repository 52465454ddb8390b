#pragma once
/// The host's document object: the root container the app puts on the stage. It brings the host up in three
/// stages: init (settings, the debug log, orientation, the first services), immediate start-up (the device
/// store, the distribution context, the ad managers and networks) and, one second later, delayed start-up
/// (configuration variables, stage scaling, statistics, overlays, the hub and its game host, game services,
/// notifications), at whose end the hub starts. Every optional service's step is guarded: its failure is logged
/// and start-up goes on.

#include <memory>
#include <optional>
#include <string>

#include "host/core/Delays.h"
#include "host/core/ServiceFactory.h"
#include "runtime/display/Container.h"
#include "runtime/text/TextField.h"

namespace host {

struct Host;
class AppController;

class ZKGameWrapper : public runtime::Container {
public:
    static constexpr double DELAYED_STARTUP = 1000;
    static constexpr std::string_view DIRECT_LINKS_FILE = "directLinks.xml";

    /// `services` makes the host services; null runs with none configured.
    ZKGameWrapper(Host& host, std::shared_ptr<ServiceFactory> services = nullptr);
    ~ZKGameWrapper() override;

    Host& host() const { return host_; }
    AppController* appController() const { return appController_.get(); }
    bool fullyInitialized() const { return fullyInitialized_; }
    runtime::TextField* loadingText() const { return loadingText_.get(); }

protected:
    void created() override;

private:
    void init();
    void immediateStartup();
    void setupImmediateAdNetworks();
    void delayedStartup();
    void delayedServices();
    void onDsoSynced();
    void onDsoOffline();
    void applyDsoDefaults();
    void applyStageScaling();
    void applyQuality();
    void setUpNotificationChannels();
    /// Runs one optional step; a failure writes `failure` (and the error's text) and start-up goes on.
    void guardedStep(const std::string& failure, const std::function<void()>& step, bool withMessage = false);
    ServiceSetup setup();
    /// Puts a made service in its slot; a maker that makes nothing leaves the "none configured" one there.
    template <class T> static void keepIfMade(std::unique_ptr<T>& slot, std::unique_ptr<T> made)
    {
        if (made) {
            slot = std::move(made);
        }
    }

    Host& host_;
    std::shared_ptr<ServiceFactory> services_;
    runtime::Ref<AppController> appController_;
    runtime::Ref<runtime::TextField> loadingText_;
    DelayHandle delayed_;
    DelayHandle directLinks_;
    bool initialised_ = false;
    bool fullyInitialized_ = false;
    bool listeningForSync_ = false;
    /// Store reports that came before the hub existed, replayed once delayed start-up has ended.
    bool heldSync_ = false;
    bool heldOffline_ = false;
};

}  // namespace host
