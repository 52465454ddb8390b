#include "host/services/PublisherServices.h"

#include <fmt/format.h>

#include "host/core/ALSettings.h"
#include "host/core/AppContext.h"
#include "host/core/BuildValues.h"
#include "host/core/DebugLog.h"
#include "host/core/Delays.h"
#include "host/core/FileStorage.h"
#include "host/core/GameConfig.h"
#include "host/core/HostPlatform.h"
#include "host/core/IAdManagers.h"
#include "host/services/CoinsService.h"
#include "host/services/DeviceStoreService.h"
#include "host/services/GameDataService.h"
#include "host/services/gameservices/AmazonGameCircleService.h"
#include "host/services/gameservices/GooglePlayGameService.h"
#include "host/services/gameservices/LootsieService.h"
#include "host/services/gameservices/SessionMService.h"
#include "host/services/gameservices/StandInKits.h"
#include "host/services/overlays/OverlayManager.h"
#include "host/services/push/QuickLaunchManager.h"
#include "host/services/push/SharingManager.h"
#include "host/services/retention/RetentionManager.h"
#include "host/services/tracking/TrackingManager.h"
#include "runtime/storage/FileIo.h"

namespace host {

namespace {
// Added to the path an overlay asks for, so "ui/main" is read as "ui/main.ghm".
constexpr std::string_view PACK_EXTENSION = ".ghm";
// The limit, 33,554,432 bytes, holds for a stored copy and a packaged pack alike.
constexpr std::size_t MAX_PACK_BYTES = std::size_t{32} * 1024 * 1024;
}  // namespace

// Folds an absent value into the empty text, so that clients have one offline case to test.
std::string serviceAddress(const ALSettings& settings, std::string_view name)
{
    return settings.buildValue(name).value_or("");
}

PublisherServices::~PublisherServices() = default;

ServiceParts PublisherServices::parts(ServiceSetup& setup) const
{
    // The hooks are copied, so a caller may change them in its own parts without touching hooks_;
    // makeQuickLaunch does so.
    return ServiceParts{runtime_.package, runtime_.fonts, runtime_.stage, setup.delays, log_, hooks_};
}

runtime::ExtensionBridge& PublisherServices::extensions(ServiceSetup& setup)
{
    auto& bridge = runtime_.extensions();
    if (standInsProvided_) {
        return bridge;
    }
    standInsProvided_ = true;
    const auto listed = setup.settings.buildValue(STAND_INS_VALUE);
    if (!listed) {
        return bridge;
    }
    // Must exist before the loop, since the kits are given a reference to it, and is kept as a
    // member so that it lives on after this call.
    notice_ = std::make_unique<StandInNotice>(parts(setup));
    int provided = 0;
    // With three ids, one made here, one provided elsewhere and one unknown, the count ends at 2
    // and the unknown id is only logged. An empty id that yields no kit is passed over without a
    // log line.
    for (const auto& id : splitText(*listed, ';')) {
        if (auto kit = makeStandInKit(id, *notice_)) {
            bridge.provide(kit);
            ++provided;
            log_.debug("Stand-in kit: " + id);
        } else if (standsInElsewhere(id)) {
            ++provided;
        } else if (!id.empty()) {
            log_.debug("No stand-in for the kit " + id);
        }
    }
    if (provided > 0) {
        // Said once on screen, so that nobody takes this build's services for the vendors' own.
        notice_->announce(fmt::format("This build runs on stand-ins\nfor {} of the vendors' kits", provided));
    }
    return bridge;
}

// Gives the real tracker once makeTracking has run, and until then a substitute that is made once.
// The substitute is not dropped when the real one arrives, so services that already hold it keep a
// valid reference, but they do not switch over.
ITrackingManager& PublisherServices::tracking()
{
    if (tracking_) {
        return *tracking_;
    }
    if (!untracked_) {
        untracked_ = std::make_unique<NoTracking>([log = log_](const std::string& line) { log.debug(line); });
    }
    return *untracked_;
}

std::unique_ptr<ITrackingManager> PublisherServices::makeTracking(ServiceSetup& setup)
{
    auto made = std::make_unique<TrackingManager>(setup.settings, extensions(setup), log_);
    // The caller owns the tracker; this pointer only lets later services find it, so the tracker
    // must outlive their use of it.
    tracking_ = made.get();
    return made;
}

std::unique_ptr<IRetentionManager> PublisherServices::makeRetention(ServiceSetup& setup)
{
    auto& platform = setup.platform;
    // The tracker is chosen at this moment, so makeTracking has to come first if retention is to
    // report to the real one.
    return std::make_unique<RetentionManager>(
        RetentionPorts{setup.settings, setup.files, setup.orientation, tracking(),
                       [&platform](const std::string& link) { return platform.openLink(link); }},
        parts(setup));
}

std::unique_ptr<ISharingManager> PublisherServices::makeSharing(ServiceSetup& setup)
{
    // The player's documents folder, beside app storage in the app's data folder.
    const auto documents = setup.files.getStorageDirectory().parent_path() / "documents";
    return std::make_unique<SharingManager>(extensions(setup), tracking(), setup.settings.applicationId(), documents,
                                            log_);
}

std::unique_ptr<IQuickLaunchManager> PublisherServices::makeQuickLaunch(ServiceSetup& setup)
{
    auto made = parts(setup);
    // A hook supplied by the build wins. Without overlays actions_ is null and the hook stays
    // empty.
    if (actions_ && !made.hooks.registerAction) {
        // The overlays are made first, so their buttons can name the launcher's verb.
        made.hooks.registerAction = [actions = actions_](const std::string& verb, std::function<void()> run) {
            // The dispatcher hands over arguments, but the launcher's callback takes none, so they
            // are dropped here.
            actions->registerVerb(verb, [run = std::move(run)](const ActionManager::Arguments&) { run(); });
        };
    }
    return std::make_unique<QuickLaunchManager>(setup.settings, extensions(setup), std::move(made));
}

std::shared_ptr<IGameServicesAPI> PublisherServices::makeGameServiceProvider(ServiceSetup& setup, std::string_view key)
{
    auto& bridge = extensions(setup);
    if (key == LootsieService::SETTING) {
        return std::make_shared<LootsieService>(setup.settings, bridge, parts(setup));
    }
    if (key == SessionMService::SETTING) {
        // The pointer is copied out so that the callback does not need the setup object later.
        // When it is null, a request for an advert does nothing.
        auto* interstitials = setup.interstitials;
        return SessionMService::make(setup.settings, bridge, parts(setup), [interstitials](std::string_view where) {
            if (interstitials) {
                interstitials->showAd(where, true);
            }
        });
    }
    if (key == GooglePlayGameService::SETTING) {
        return GooglePlayGameService::make(setup.settings, bridge, log_, hooks_.notifyGame);
    }
    if (key == AmazonGameCircleService::SETTING) {
        return std::make_shared<AmazonGameCircleService>(setup.settings, bridge, log_);
    }
    // A key that matches none of the settings above is left to the base factory.
    return ServiceFactory::makeGameServiceProvider(setup, key);
}

void PublisherServices::startPushNotifications(ServiceSetup& setup)
{
    // Null when there is no context or it has no handler. The context keeps ownership, so it must
    // outlive the push manager's use of the pointer.
    IURLHandler* handler = setup.context ? setup.context->urlHandler.get() : nullptr;
    push_ = std::make_unique<EasyPushNotificationManager>(setup.settings, extensions(setup), handler, log_);
}

void PublisherServices::startLocalNotifications(ServiceSetup& setup)
{
    localNotifications_ = runtime::make<LocalNotifications>(extensions(setup), log_);
}

runtime::Ref<IDeviceSharedObject> PublisherServices::prefetchDeviceStore(ServiceSetup& setup, std::string_view deviceId,
                                                                         std::string_view packageName,
                                                                         std::string_view context)
{
    // Made at the first prefetch and reused, so the server address is read only that once.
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
    // Kept as a member because the reports are answered after this call returns. The extension is
    // looked up during construction, so it must be on the bridge by now.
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
    // The wrapper is a temporary that ends with this statement; notify_ is the part that stays
    // between calls.
    ZKNotifyExtension(runtime_.extensions(), notify_, log_).checkPollService(channel, contextText);
}

std::unique_ptr<IOverlayManager> PublisherServices::makeOverlays(ServiceSetup& setup)
{
    // Captures the files, package and delays one by one rather than the setup, so these three must
    // outlive the reader but the setup object need not.
    AssetLibrary::PackReader reader = [&files = setup.files, &package = runtime_.package, &delays = setup.delays](
                                          const std::string& path,
                                          std::function<void(runtime::Result<runtime::Bytes>)> done) {
        return delays.after(0, [&files, &package, file = path + std::string(PACK_EXTENSION), done = std::move(done)] {
            // A copy in app storage wins over the packaged pack.
            const std::string found = files.getFilePath(file);
            // For "ui/main", a stored "ui/main.ghm" is read from found; otherwise the same name is
            // read from the package, and found goes unused.
            done(files.hasStoredCopy(file) ? runtime::readFile(found, MAX_PACK_BYTES)
                                           : package.read(file, MAX_PACK_BYTES));
        });
    };
    // The device store and the rewards are captured as they stand now, so both must be set in the
    // setup before the overlays are made.
    OverlayHost host{runtime_.stage,
                     setup.addLayer,
                     setup.orientation,
                     setup.settings.is("stg", "noScaleForced"),
                     [store = setup.deviceStore] { return store; },
                     setup.openAppPurchasePage,
                     [rewards = setup.rewards] { return rewards; },
                     [&debug = setup.debug](std::string_view line) { debug.textDebug(line); },
                     [&platform = setup.platform](std::string_view line) { platform.trace(line); }};
    // A host that supplies no way to add layers gets them placed straight on the stage at the
    // index asked for.
    if (!host.addLayer) {
        host.addLayer = [&stage = runtime_.stage](const runtime::Ref<runtime::DisplayObject>& layer, int index) {
            stage.addChildAt(layer, index);
        };
    }
    auto overlays = std::make_unique<OverlayManager>(std::move(host), std::move(reader), setup.config, runtime_.fonts);
    // Taken before ownership passes to the caller, and valid only while the overlays live.
    actions_ = &overlays->actions();
    return overlays;
}

}  // namespace host
