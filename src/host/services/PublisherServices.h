#pragma once
/// The host services of a build that carries the publisher's: the device-bound store, the game-data and coins
/// clients, the install report and the notification poll service, each reaching its service at the address
/// the build's values give (none: offline, and no socket is opened); usage tracking, the newsletter, sharing,
/// quick launch, push and the game-service providers, each on its vendor's kit, or on the kit's stand-in where
/// the build's values switch one on. What the factory leaves alone keeps the host's "none configured" form.

#include <memory>
#include <optional>

#include "host/core/ServiceFactory.h"
#include "host/services/DeviceSharedObject.h"
#include "host/services/ReferralExtension.h"
#include "host/services/ServiceLog.h"
#include "host/services/ServiceRuntime.h"
#include "host/services/ZKNotifyExtension.h"
#include "host/services/gameservices/ServiceHooks.h"
#include "host/services/gameservices/StandInNotice.h"
#include "host/services/overlays/ActionManager.h"
#include "host/services/push/EasyPushNotificationManager.h"
#include "host/services/push/LocalNotifications.h"

namespace host {

class PublisherServices : public ServiceFactory {
public:
    /// `log` is shared with the build's other services, so that what one learns to hide, all hide.
    PublisherServices(ServiceRuntime runtime, ServiceLog log, ServiceHooks hooks = {})
        : runtime_(std::move(runtime)), log_(std::move(log)), hooks_(std::move(hooks))
    {
    }
    ~PublisherServices() override;

    runtime::Ref<IDeviceSharedObject> prefetchDeviceStore(ServiceSetup& setup, std::string_view deviceId,
                                                          std::string_view packageName,
                                                          std::string_view context) override;
    std::unique_ptr<IGameDataAPI> makeGameData(ServiceSetup& setup) override;
    std::unique_ptr<ICoinsAPI> makeCoins(ServiceSetup& setup) override;
    void runInstallReport(ServiceSetup& setup, std::string_view platformName) override;
    void startPollService(ServiceSetup& setup, std::string_view channel, std::string_view context) override;
    /// The overlays, their asset packs and the action dispatcher; the packs are read from app storage first,
    /// then from the package.
    std::unique_ptr<IOverlayManager> makeOverlays(ServiceSetup& setup) override;
    /// The dispatcher of the overlays' actions, once they are made, for services that add verbs of their own.
    ActionManager* actions() const { return actions_; }

    std::unique_ptr<ITrackingManager> makeTracking(ServiceSetup& setup) override;
    std::unique_ptr<IRetentionManager> makeRetention(ServiceSetup& setup) override;
    std::unique_ptr<ISharingManager> makeSharing(ServiceSetup& setup) override;
    std::unique_ptr<IQuickLaunchManager> makeQuickLaunch(ServiceSetup& setup) override;
    std::shared_ptr<IGameServicesAPI> makeGameServiceProvider(ServiceSetup& setup, std::string_view key) override;
    void startPushNotifications(ServiceSetup& setup) override;
    void startLocalNotifications(ServiceSetup& setup) override;

protected:
    /// What a service that shows something is made with.
    ServiceParts parts(ServiceSetup& setup) const;
    /// The app's extensions, with the stand-ins that the build's values switch on provided the first time.
    runtime::ExtensionBridge& extensions(ServiceSetup& setup);
    /// Whether the stand-in for the kit of `id` comes from code beyond these services (the ad networks'), which
    /// provides it when it makes its own part; such an id counts among the stand-ins all the same.
    virtual bool standsInElsewhere(std::string_view id) const
    {
        static_cast<void>(id);
        return false;
    }
    ITrackingManager& tracking();
    ServiceRuntime& serviceRuntime() { return runtime_; }

private:
    ServiceRuntime runtime_;
    ServiceLog log_;
    ServiceHooks hooks_;
    std::unique_ptr<StandInNotice> notice_;
    bool standInsProvided_ = false;
    ITrackingManager* tracking_ = nullptr;
    std::unique_ptr<ITrackingManager> untracked_;
    std::unique_ptr<EasyPushNotificationManager> push_;
    runtime::Ref<LocalNotifications> localNotifications_;
    std::unique_ptr<DeviceObjectService> deviceObjects_;
    std::unique_ptr<ReferralExtension> referral_;
    NotifyContext notify_;
    ActionManager* actions_ = nullptr;
};

/// A build value as an address: absent and empty both mean the service is offline.
std::string serviceAddress(const ALSettings& settings, std::string_view name);

}  // namespace host
