#include "host/services/PublisherServices.h"

#include "host/core/ALSettings.h"
#include "host/core/BuildValues.h"
#include "host/core/DebugLog.h"
#include "host/core/Delays.h"
#include "host/core/FileStorage.h"
#include "host/core/GameConfig.h"
#include "host/core/HostPlatform.h"
#include "host/services/CoinsService.h"
#include "host/services/DeviceStoreService.h"
#include "host/services/GameDataService.h"
#include "host/services/overlays/OverlayManager.h"
#include "runtime/storage/FileIo.h"

namespace host {

namespace {
constexpr std::string_view PACK_EXTENSION = ".ghm";
constexpr std::size_t MAX_PACK_BYTES = std::size_t{32} * 1024 * 1024;
}  // namespace

std::string serviceAddress(const ALSettings& settings, std::string_view name)
{
    return settings.buildValue(name).value_or("");
}

runtime::Ref<IDeviceSharedObject> PublisherServices::prefetchDeviceStore(ServiceSetup& setup, std::string_view deviceId,
                                                                         std::string_view packageName,
                                                                         std::string_view context)
{
    if (!deviceObjects_) {
        deviceObjects_ = std::make_unique<DeviceObjectService>(
            DeviceObjectService{runtime_.http,
                                runtime_.stores,
                                runtime_.scheduler,
                                serviceAddress(setup.settings, BuildValues::DEVICE_OBJECT_SERVER),
                                log_,
                                {}});
    }
    // The host passes an unset `ctx` as the empty text.
    std::optional<std::string> contextText;
    if (!context.empty()) {
        contextText = std::string(context);
    }
    auto store = DeviceSharedObject::prefetch(*deviceObjects_, deviceId, packageName, std::move(contextText));
    return runtime::make<DeviceStoreService>(std::move(store));
}

std::unique_ptr<IGameDataAPI> PublisherServices::makeGameData(ServiceSetup& setup)
{
    return std::make_unique<GameDataService>(
        runtime_.http, serviceAddress(setup.settings, BuildValues::GAME_DATA_SERVER), runtime_.wallClock, log_);
}

std::unique_ptr<ICoinsAPI> PublisherServices::makeCoins(ServiceSetup& setup)
{
    return std::make_unique<CoinsService>(runtime_.http, serviceAddress(setup.settings, BuildValues::COINS_SERVER),
                                          log_);
}

void PublisherServices::runInstallReport(ServiceSetup& setup, std::string_view platformName)
{
    referral_ = std::make_unique<ReferralExtension>(
        runtime_.extensions(), runtime_.http, runtime_.stores,
        ReferralAddresses{serviceAddress(setup.settings, BuildValues::GAME_DATA_SERVER),
                          serviceAddress(setup.settings, BuildValues::ATTRIBUTION_SERVER)},
        log_);
    referral_->run(platformName);
}

void PublisherServices::startPollService(ServiceSetup& /*setup*/, std::string_view channel, std::string_view context)
{
    // The host passes an unset `ctx` as the empty text; the native side hears it as absent.
    std::optional<std::string> contextText;
    if (!context.empty()) {
        contextText = std::string(context);
    }
    ZKNotifyExtension(runtime_.extensions(), notify_, log_).checkPollService(channel, contextText);
}

std::unique_ptr<IOverlayManager> PublisherServices::makeOverlays(ServiceSetup& setup)
{
    AssetLibrary::PackReader reader = [&files = setup.files, &package = runtime_.package, &delays = setup.delays](
                                          const std::string& path,
                                          std::function<void(runtime::Result<runtime::Bytes>)> done) {
        return delays.after(0, [&files, &package, file = path + std::string(PACK_EXTENSION), done = std::move(done)] {
            // A copy in app storage wins over the packaged pack.
            const std::string found = files.getFilePath(file);
            done(files.hasStoredCopy(file) ? runtime::readFile(found, MAX_PACK_BYTES)
                                           : package.read(file, MAX_PACK_BYTES));
        });
    };
    OverlayHost host{runtime_.stage,
                     setup.addLayer,
                     setup.orientation,
                     setup.settings.is("stg", "noScaleForced"),
                     [store = setup.deviceStore] { return store; },
                     setup.openAppPurchasePage,
                     [rewards = setup.rewards] { return rewards; },
                     [&debug = setup.debug](std::string_view line) { debug.textDebug(line); },
                     [&platform = setup.platform](std::string_view line) { platform.trace(line); }};
    if (!host.addLayer) {
        host.addLayer = [&stage = runtime_.stage](const runtime::Ref<runtime::DisplayObject>& layer, int index) {
            stage.addChildAt(layer, index);
        };
    }
    auto overlays = std::make_unique<OverlayManager>(std::move(host), std::move(reader), setup.config, runtime_.fonts);
    actions_ = &overlays->actions();
    return overlays;
}

}  // namespace host
