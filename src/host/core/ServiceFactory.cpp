/*
 * Supplies start-up with defaults: inert objects for most services, a game-data service that fails
 * its requests later through the shared delays, and exceptions where a named provider is asked
 * for. Nothing is kept in the factory itself; what a default needs comes from the setup passed to
 * the call. Steps that return no object use the device extensions, write a debug line or throw.
 */
#include "host/core/ServiceFactory.h"

#include <stdexcept>

#include "host/core/DebugLog.h"
#include "host/core/Delays.h"
#include "host/core/DeviceExtensions.h"
#include "host/core/OfflineGameData.h"

namespace host {

std::unique_ptr<ITrackingManager> ServiceFactory::makeTracking(ServiceSetup& setup)
{
    return std::make_unique<NoTracking>(setup.debug.writer());
}

std::unique_ptr<IRetentionManager> ServiceFactory::makeRetention(ServiceSetup&)
{
    return std::make_unique<NoRetention>();
}

std::unique_ptr<ISharingManager> ServiceFactory::makeSharing(ServiceSetup&)
{
    return std::make_unique<NoSharing>();
}

runtime::Ref<IDeviceSharedObject> ServiceFactory::prefetchDeviceStore(ServiceSetup&, std::string_view, std::string_view,
                                                                      std::string_view)
{
    return nullptr;
}

std::unique_ptr<IInterstitialAdManager> ServiceFactory::makeInterstitials(ServiceSetup&, bool)
{
    return std::make_unique<NoInterstitials>();
}

std::unique_ptr<IRewardAdManager> ServiceFactory::makeRewards(ServiceSetup&, bool)
{
    return std::make_unique<NoRewardedVideos>();
}

std::unique_ptr<AdNetworkBase> ServiceFactory::makeAdNetwork(ServiceSetup&, std::string_view key)
{
    // Throwing, not returning null, puts the settings key into the message, and the caller never
    // receives an empty adapter.
    throw std::runtime_error("this build carries no ad network for \"" + std::string(key) + "\"");
}

std::unique_ptr<IGameDataAPI> ServiceFactory::makeGameData(ServiceSetup& setup)
{
    // The closure below captures the Delays object and not the setup, so it may outlive the setup
    // but not the Delays.
    auto& delays = setup.delays;
    // Deferred calls hold their handles here until they have run; the service lives as long as the host.
    auto pending = std::make_shared<std::vector<DelayHandle>>();
    return std::make_unique<OfflineGameData>([&delays, pending](std::function<void()> fn) {
        // Handles that have run are dropped at the next deferral, not when they finish: after two
        // finished calls, a third removes both and leaves one in the list.
        std::erase_if(*pending, [](const DelayHandle& handle) { return !handle.pending(); });
        pending->push_back(delays.after(0, std::move(fn)));
    });
}

std::unique_ptr<ICoinsAPI> ServiceFactory::makeCoins(ServiceSetup&)
{
    return std::make_unique<NoCoins>();
}

std::unique_ptr<IOverlayManager> ServiceFactory::makeOverlays(ServiceSetup& setup)
{
    return std::make_unique<NoOverlays>(setup.debug.writer());
}

std::unique_ptr<IQuickLaunchManager> ServiceFactory::makeQuickLaunch(ServiceSetup&)
{
    return std::make_unique<NoQuickLaunch>();
}

std::shared_ptr<IGameServicesAPI> ServiceFactory::makeGameServiceProvider(ServiceSetup&, std::string_view key)
{
    throw std::runtime_error("this build carries no game service for \"" + std::string(key) + "\"");
}

void ServiceFactory::runInstallReport(ServiceSetup& setup, std::string_view platformName)
{
    setup.extensions.runReferral(platformName);
}

void ServiceFactory::startPushNotifications(ServiceSetup& setup)
{
    setup.debug.textDebug("Push is not supported or is turned off...");
}

void ServiceFactory::startLocalNotifications(ServiceSetup& setup)
{
    // Either way this only writes a line; no listener is added here.
    if (setup.extensions.has(ExtensionIds::LOCAL_NOTIFICATIONS)) {
        setup.debug.textDebug("Local notifications ready");
    } else {
        setup.debug.textDebug("Local notifications are not supported on this device.");
    }
}

void ServiceFactory::startPollService(ServiceSetup&, std::string_view, std::string_view)
{
    throw std::runtime_error("the notification poll extension is missing");
}

}  // namespace host
