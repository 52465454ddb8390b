#pragma once
/// Where start-up gets the host services and ad mediation from, one maker for each step of start-up, in the
/// order start-up takes them. This one makes the "none configured" forms and no ad network at all; a build
/// with services hands in one that makes the real ones. A maker that fails throws, and start-up logs the
/// failure and goes on with its next step.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "host/core/IAdManagers.h"
#include "host/core/ICoinsAPI.h"
#include "host/core/IDeviceSharedObject.h"
#include "host/core/IGameDataAPI.h"
#include "host/core/IGameServicesAPI.h"
#include "host/core/IHostServices.h"

namespace runtime {
class DisplayObject;
}

namespace host {

class ALSettings;
class AppContext;
class DebugLog;
class Delays;
class DeviceExtensions;
class FileStorage;
class GameConfig;
class HostPlatform;

/// What a service may read and use when it is made.
struct ServiceSetup {
    const ALSettings& settings;
    GameConfig& config;
    DebugLog& debug;
    HostPlatform& platform;
    DeviceExtensions& extensions;
    Delays& delays;
    const FileStorage& files;
    /// "landscape" or "portrait".
    const std::string& orientation;
    /// The distribution context, from immediate start-up on.
    const AppContext* context = nullptr;
    IInterstitialAdManager* interstitials = nullptr;
    IRewardAdManager* rewards = nullptr;
    /// The device-bound store once its first fetch has started; null when the build skips it.
    IDeviceSharedObject* deviceStore = nullptr;
    /// Puts a layer of the host's own among the stage's children at `index`, where unloading a game leaves it.
    std::function<void(const runtime::Ref<runtime::DisplayObject>& layer, int index)> addLayer;
    /// Opens the store page of a package as the game host does.
    std::function<void(const std::string& packageName)> openAppPurchasePage;
    /// What ad mediation asks of the host after it was made, each as it stands at the call: the game-services
    /// composite (null before delayed start-up), the newsletter, and whether the rate prompt is in use.
    std::function<IGameServicesAPI*()> gameServices;
    std::function<IRetentionManager*()> retention;
    std::function<bool()> useRateBox;
};

class ServiceFactory {
public:
    virtual ~ServiceFactory() = default;

    virtual std::unique_ptr<ITrackingManager> makeTracking(ServiceSetup& setup);
    virtual std::unique_ptr<IRetentionManager> makeRetention(ServiceSetup& setup);
    virtual std::unique_ptr<ISharingManager> makeSharing(ServiceSetup& setup);
    /// Starts the device-bound store's first fetch; null where there is no store to start.
    virtual runtime::Ref<IDeviceSharedObject> prefetchDeviceStore(ServiceSetup& setup, std::string_view deviceId,
                                                                  std::string_view packageName,
                                                                  std::string_view context);
    /// `publisherFamily`: setting `ombra` asks for the publisher family's mediation managers.
    virtual std::unique_ptr<IInterstitialAdManager> makeInterstitials(ServiceSetup& setup, bool publisherFamily);
    virtual std::unique_ptr<IRewardAdManager> makeRewards(ServiceSetup& setup, bool publisherFamily);
    /// The adapter of the ad network of settings key `key`, registered with the managers; throws when the build
    /// carries no such network.
    virtual std::unique_ptr<AdNetworkBase> makeAdNetwork(ServiceSetup& setup, std::string_view key);

    virtual std::unique_ptr<IGameDataAPI> makeGameData(ServiceSetup& setup);
    virtual std::unique_ptr<ICoinsAPI> makeCoins(ServiceSetup& setup);
    virtual std::unique_ptr<IOverlayManager> makeOverlays(ServiceSetup& setup);
    virtual std::unique_ptr<IQuickLaunchManager> makeQuickLaunch(ServiceSetup& setup);
    /// The game-service provider of settings key `key` (`lts`, `sem`, `goo`, `agc`); throws when the build
    /// carries none.
    virtual std::shared_ptr<IGameServicesAPI> makeGameServiceProvider(ServiceSetup& setup, std::string_view key);
    /// Starts the push notifications; the "none configured" form only says that they are off.
    virtual void startPushNotifications(ServiceSetup& setup);
    /// Starts hearing local notifications; the "none configured" form only says whether the extension is there.
    virtual void startLocalNotifications(ServiceSetup& setup);
    /// Starts the install report for the platform `platformName`; the "none configured" form hands it to the
    /// referral extension.
    virtual void runInstallReport(ServiceSetup& setup, std::string_view platformName);
    /// Starts the notification poll service of one channel; throws when it cannot.
    virtual void startPollService(ServiceSetup& setup, std::string_view channel, std::string_view context);
};

}  // namespace host
