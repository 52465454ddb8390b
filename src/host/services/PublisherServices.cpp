#include "host/services/PublisherServices.h"

#include "host/core/ALSettings.h"
#include "host/core/BuildValues.h"
#include "host/services/CoinsService.h"
#include "host/services/DeviceStoreService.h"
#include "host/services/GameDataService.h"

namespace host {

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

}  // namespace host
