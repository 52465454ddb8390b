// Delayed start-up, a second after the immediate one: the settings that wait for it, the services, the hub and its
// start.

#include <fmt/format.h>

#include "host/core/AppContext.h"
#include "host/core/GameServicesManager.h"
#include "host/hub/Host.h"
#include "host/hub/MultiAppController.h"
#include "host/hub/SingleAppController.h"
#include "host/hub/ZKGameWrapper.h"
#include "runtime/display/Orientation.h"
#include "runtime/display/Stage.h"
#include "runtime/input/StageEvents.h"

namespace host {

namespace {

constexpr int TEST_NOTIFICATION_ID = 100;
constexpr double TEST_NOTIFICATION_DELAY_MS = 30000;

runtime::Quality qualityFor(const std::optional<std::string>& setting)
{
    if (setting == "best") {
        return runtime::Quality::Best;
    }
    if (setting == "high") {
        return runtime::Quality::High;
    }
    if (setting == "medium") {
        return runtime::Quality::Medium;
    }
    return runtime::Quality::Low;
}

}  // namespace

void ZKGameWrapper::delayedStartup()
{
    if (loadingText_ && loadingText_->parent()) {
        removeChild(*loadingText_);
    }
    loadingText_ = nullptr;
    host_.debug.systemLog("delayedStartup");
    host_.renderMode = host_.settings.renderMode();

    if (host_.settings.has("rat") && host_.extensions.has(ExtensionIds::RATE_PROMPT)) {
        guardedStep("Error creating rate box", [this] {
            host_.textDebug("creating rate box");
            host_.env.platform.callExtension(
                ExtensionIds::RATE_PROMPT, "create",
                {"", "Rate This Game", "If you like this app, please take a moment to rate it.  Thanks!", "Rate Now",
                 "Not Now", "Don't ask again", 0, host_.settings.number("rat", 0), 0, 1});
            host_.useRateBox = true;
        });
    }
    if (const auto var = host_.settings.getSetting("var")) {
        host_.config.applyVarSetting(*var, host_.debug.writer());
    }
    host_.showGameStartAd = host_.settings.is("gsa", "true");
    host_.show3rdPartyWithInternal = host_.settings.is("gas", "true");
    if (host_.env.stage.supportsOrientationChange()) {
        host_.initialOrientation = std::string(runtime::orientationName(host_.env.stage.orientation()));
    }

    guardedStep("Error starting local notifications", [this] {
        auto made = setup();
        services_->startLocalNotifications(made);
    });
    if (host_.settings.is("loc", "true")) {
        guardedStep("Error testing local notification", [this] {
            host_.env.platform.callExtension(ExtensionIds::LOCAL_NOTIFICATIONS, "schedule",
                                             {TEST_NOTIFICATION_ID,
                                              host_.env.platform.nowMs() + TEST_NOTIFICATION_DELAY_MS, "Come back!",
                                              "Hey, you should come play some more.", "Play now",
                                              bridge::Record{{"coins", 50}, {"name", "Glimmer"}, {"type", "ONE_DAY"}}});
        });
    }
    {
        auto made = setup();
        services_->runInstallReport(made, host_.ctx->getPlatformName());
    }
    if (const auto developer = host_.settings.getSetting("dev")) {
        host_.ctx->developer = developer;
    }
    if (host_.settings.is("tap", "true")) {
        host_.ctx->wrapperTapToResume = true;
    }
    host_.textDebug(std::string("Tap to resume: ") + (host_.ctx->wrapperTapToResume ? "true" : "false"));
    applyStageScaling();
    host_.env.stage.setKeepAwake(true);
    applyQuality();
    if (host_.settings.is("spl", "false")) {
        host_.ctx->skipSplash = true;
    }
    delayedServices();
}

void ZKGameWrapper::delayedServices()
{
    auto made = setup();
    guardedStep("Error setting up game data", [&] { keepIfMade(host_.gameData, services_->makeGameData(made)); });
    guardedStep("Error setting up coins", [&] { keepIfMade(host_.coins, services_->makeCoins(made)); });
    const bool multi = host_.settings.is("mod", "multi");
    host_.gameData->init(host_.settings.applicationId(), host_.extensions.referralDeviceId(),
                         host_.ctx->getPlatformName(), multi);
    host_.logStat(IGameDataAPI::STAT_DEVICE_ID, host_.extensions.getTovid());

    guardedStep("Error setting up overlays", [&] { keepIfMade(host_.overlays, services_->makeOverlays(made)); });
    const bool adquillOnGooglePlay = host_.settings.has("ombra") && host_.settings.is("ctx", "googleplay");
    if (adquillOnGooglePlay) {
        host_.textDebug("Skipping overlays, using adquill");
    } else if (const auto overlays = host_.settings.getSetting("ovr")) {
        host_.textDebug("Setting up game overlays");
        for (const auto& entry : splitText(*overlays, ';')) {
            guardedStep("Error registering overlay " + entry, [&] { host_.overlays->registerOverlay(entry); });
        }
    }
    host_.textDebug("Creating QuickLaunchManager");
    guardedStep("Error creating QuickLaunchManager",
                [&] { keepIfMade(host_.quickLaunch, services_->makeQuickLaunch(made)); });

    if (multi) {
        appController_ = runtime::make<MultiAppController>(host_, host_.originalScreenRect, *host_.ctx);
    } else {
        host_.textDebug("Single.");
        appController_ = runtime::make<SingleAppController>(host_, host_.originalScreenRect, *host_.ctx);
    }
    host_.appController = appController_.get();

    guardedStep(
        "Audio enhancement failed: ",
        [this] {
            if (host_.extensions.has(ExtensionIds::AUDIO_ENHANCEMENT)) {
                host_.textDebug("Activating audio enhancement");
                host_.env.platform.callExtension(ExtensionIds::AUDIO_ENHANCEMENT, "activate", {});
                host_.textDebug("Audio enhancement activated");
            } else {
                host_.textDebug("Audio enhancement not activated");
            }
        },
        true);

    auto composite = std::make_shared<GameServicesManager>(host_.debug.writer());
    appController_->gameWrapper().gameServicesAPI = composite;
    const std::pair<std::string_view, std::string_view> providers[] = {
        {"lts", "Error creating LootsieService"},
        {"sem", "Error creating SessionMService"},
        {"goo", "Error creating GooglePlayGameService"},
        {"agc", "Error creating AmazonGameCircleService"},
    };
    for (const auto& [key, failure] : providers) {
        if (host_.settings.has(key)) {
            guardedStep(std::string(failure), [&, key = key] {
                auto provider = services_->makeGameServiceProvider(made, key);
                if (provider) {
                    composite->addProvider(std::move(provider));
                }
            });
        }
    }
    guardedStep("Error starting push notifications", [&] { services_->startPushNotifications(made); });
    host_.logStat(IGameDataAPI::STAT_APP_STARTED);
    setUpNotificationChannels();

    host_.textDebug("Fully Initialized.");
    host_.debug.systemLog("Fully Initialized.");
    fullyInitialized_ = true;
    appController_->start();

    // Reports of the device store that came before the hub existed are heard now, in the order they came.
    if (heldOffline_) {
        heldOffline_ = false;
        onDsoOffline();
    }
    if (heldSync_) {
        heldSync_ = false;
        onDsoSynced();
    }
}

void ZKGameWrapper::applyStageScaling()
{
    auto& stage = host_.env.stage;
    const auto stg = host_.settings.getSetting("stg");
    if (stg == "noScale" || stg == "noScaleForced") {
        stage.listen(runtime::StageEvents::RESIZE, this, [this] {
            host_.textDebug(fmt::format("{} x {}", host_.env.stage.stageWidth(), host_.env.stage.stageHeight()));
        });
        stage.setScaleMode(runtime::ScaleMode::NoScale);
        stage.setAlign(runtime::StageAlign::TopLeft);
    } else if (stg == "noScaleBottomAlign") {
        stage.setScaleMode(runtime::ScaleMode::NoBorder);
        stage.setAlign(runtime::StageAlign::Bottom);
    } else if (stg == "exact" || stg == "exactFit") {
        host_.useExactScale = true;
        stage.setScaleMode(runtime::ScaleMode::ExactFit);
    }
}

void ZKGameWrapper::applyQuality()
{
    host_.env.stage.setQuality(qualityFor(host_.settings.getSetting("qua")));
}

void ZKGameWrapper::setUpNotificationChannels()
{
    const auto channels = host_.settings.getSetting("not");
    if (!channels) {
        return;
    }
    host_.textDebug("Notifications enabled:");
    const bool adquillOnGooglePlay = host_.settings.has("ombra") && host_.settings.is("ctx", "googleplay");
    for (const auto& channel : splitText(*channels, ';')) {
        host_.textDebug("Creating poll service for:" + channel);
        if (adquillOnGooglePlay) {
            host_.textDebug("Using Adquill to notify channel:" + channel);
            continue;
        }
        guardedStep(
            "Error creating poll service:",
            [&] {
                auto made = setup();
                services_->startPollService(made, channel, host_.settings.getSetting("ctx").value_or(""));
            },
            true);
    }
}

}  // namespace host
