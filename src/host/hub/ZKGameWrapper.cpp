#include "host/hub/ZKGameWrapper.h"

#include <array>

#include <fmt/format.h>

#include "host/core/AppContext.h"
#include "host/core/BuildValues.h"
#include "host/core/GameServicesManager.h"
#include "host/hub/Host.h"
#include "host/hub/MultiAppController.h"
#include "host/hub/SingleAppController.h"
#include "runtime/display/Stage.h"
#include "runtime/input/StageEvents.h"

namespace host {

namespace {

constexpr double LOADING_TEXT_SIZE = 16;
constexpr std::uint32_t LOADING_TEXT_COLOR = 0xFFFFFF;
constexpr int TEST_NOTIFICATION_ID = 100;
constexpr double TEST_NOTIFICATION_DELAY_MS = 30000;

/// The ad networks start-up creates, one for each settings key that is set, in this order, with the line that
/// a failed creation writes.
struct AdNetworkStep {
    std::string_view key;
    std::string_view failure;
};
constexpr std::array<AdNetworkStep, 20> AD_NETWORKS = {{
    {"pmp", "Error setting up MoPub Poststitial"},  {"adm", "Error setting up admob newtork"},
    {"mbr", "Error setting up mediaBrix newtork"},  {"adc", "Error setting up AdColony Network"},
    {"hyp", "Error setting up HyprMX Network"},     {"ssa", "Error setting up Supersonic Network"},
    {"aps", "Error setting up AppSponsor Network"}, {"apn", "Error setting up appnext ad"},
    {"loo", "Error setting up LoopMe newtork"},     {"trv", "Error setting up testRewardVideoManager"},
    {"hua", "Error setting up HualeAd newtork"},    {"xpl", "Error setting up Xplode newtork"},
    {"adb", "Error setting up adbuddiz newtork"},   {"fus", "Error setting up fuseboxAd"},
    {"gho", "Error setting up gamehouse newtork"},  {"vun", "Error setting up vungle newtork"},
    {"lov", "Error setting up applovin newtork"},   {"cbi", "Error setting up chartboost ad newtork"},
    {"zap", "Error setting up heyzapad newtork"},   {"mco", "Error setting up mobilecore newtork"},
}};

/// Puts a made service in its slot; a maker that makes nothing leaves the "none configured" one there.
template <class T> void keepIfMade(std::unique_ptr<T>& slot, std::unique_ptr<T> made)
{
    if (made) {
        slot = std::move(made);
    }
}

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

ZKGameWrapper::ZKGameWrapper(Host& host, std::shared_ptr<ServiceFactory> services)
    : host_(host), services_(services ? std::move(services) : std::make_shared<ServiceFactory>())
{
    setName("host");
}

ZKGameWrapper::~ZKGameWrapper()
{
    host_.appController = nullptr;
}

ServiceSetup ZKGameWrapper::setup()
{
    return {host_.settings,
            host_.config,
            host_.debug,
            host_.env.platform,
            host_.extensions,
            host_.env.delays,
            host_.files,
            host_.orientation,
            host_.ctx.get(),
            host_.interstitialAdManager.get(),
            host_.rewardAdManager.get(),
            host_.deviceStore.get(),
            [this](const runtime::Ref<runtime::DisplayObject>& layer, int index) { host_.addLayer(layer, index); },
            [this](const std::string& packageName) {
                if (host_.appController) {
                    host_.appController->gameWrapper().onOpenAppPurchasePage(packageName);
                }
            },
            [this]() -> IGameServicesAPI* {
                return host_.appController ? host_.appController->gameWrapper().gameServicesAPI.get() : nullptr;
            },
            [this] { return host_.retention.get(); },
            [this] { return host_.useRateBox; }};
}

void ZKGameWrapper::created()
{
    if (stage()) {
        init();
        return;
    }
    listen(runtime::DisplayEvents::ADDED_TO_STAGE, this, [this] {
        if (!initialised_) {
            init();
        }
    });
}

void ZKGameWrapper::guardedStep(const std::string& failure, const std::function<void()>& step, bool withMessage)
{
    try {
        step();
    } catch (const std::exception& error) {
        host_.textDebug(withMessage ? failure + error.what() : failure);
        if (!withMessage) {
            host_.textDebug(error.what());
        }
    }
}

void ZKGameWrapper::init()
{
    initialised_ = true;
    std::string error;
    host_.settings = ALSettings::fromFile(host_.env.descriptor, &error);
    for (const auto& [key, value] : host_.env.overrides) {
        host_.settings.set(key, value);
    }
    if (host_.env.servicesBase) {
        for (const auto name : BuildValues::SERVICE_ADDRESSES) {
            host_.settings.setBuildValue(name, *host_.env.servicesBase);
        }
    }
    host_.debug.configure(host_.settings.getSetting("dbg"));
    host_.debug.setPanelHost(this, host_.env.fonts);
    if (!error.empty()) {
        host_.textDebug("Descriptor not read: " + error);
    }

    const auto authored = host_.env.stage.authoredSize();
    host_.originalScreenRect = {0, 0, authored.width, authored.height};
    host_.textDebug(fmt::format("Screen size:{} x {}", authored.width, authored.height));
    host_.orientation = authored.width > authored.height ? "landscape" : "portrait";
    host_.textDebug("Orientation:" + host_.orientation);

    // A service that cannot be made leaves its "none configured" form in place.
    guardedStep("Error setting up tracking", [this] {
        auto made = setup();
        keepIfMade(host_.tracking, services_->makeTracking(made));
    });
    guardedStep("Error setting up the newsletter", [this] {
        auto made = setup();
        keepIfMade(host_.retention, services_->makeRetention(made));
    });
    guardedStep("Error setting up sharing", [this] {
        auto made = setup();
        keepIfMade(host_.sharing, services_->makeSharing(made));
    });

    if (host_.env.fonts) {
        loadingText_ = runtime::make<runtime::TextField>(host_.env.fonts);
        runtime::TextFormat format;
        format.font = "Cooper Black";
        format.size = LOADING_TEXT_SIZE;
        format.color = LOADING_TEXT_COLOR;
        loadingText_->setDefaultFormat(format);
        loadingText_->setAutoSize(runtime::AutoSize::Left);
        loadingText_->setText("Loading...");
        loadingText_->setName("loadingText");
        addChildAt(loadingText_, 0);
    }
    immediateStartup();
}

void ZKGameWrapper::immediateStartup()
{
    host_.debug.systemLog("immediateStartup()");
    host_.sessionId = host_.env.platform.nowMs();

    const auto ctxText = host_.settings.getSetting("ctx");
    host_.textDebug("Starting DSO with context:" + ctxText.value_or("null"));
    if (!host_.settings.is("dso", "skip")) {
        const std::string deviceId = host_.extensions.getTovid();
        // Only the end of the device id goes into a log.
        const std::string shown = "tovid:" + maskedDeviceId(deviceId);
        host_.textDebug(shown);
        host_.debug.systemLog(shown);
        guardedStep("Error starting the device store", [&] {
            auto made = setup();
            host_.deviceStore =
                services_->prefetchDeviceStore(made, deviceId, host_.extensions.getPackageName(), ctxText.value_or(""));
        });
        if (host_.deviceStore) {
            listeningForSync_ = true;
            host_.deviceStore->listen(DeviceStoreEvents::SYNCED, this, [this] { onDsoSynced(); });
            host_.deviceStore->listen(DeviceStoreEvents::OFFLINE, this, [this] { onDsoOffline(); });
        }
    }

    URLHandlerPorts ports{host_.env.platform, host_.extensions, [this] { return host_.gameData.get(); },
                          host_.debug.writer()};
    std::string contextLine;
    host_.ctx = AppContext::fromSetting(host_.settings, std::move(ports), &contextLine);
    host_.textDebug(contextLine);
    if (host_.ctx->windowSize) {
        host_.env.platform.setWindowSize(host_.ctx->windowSize->width, host_.ctx->windowSize->height);
    }
    directLinks_ =
        host_.env.platform.readPackagedText(std::string(DIRECT_LINKS_FILE), [this](std::optional<std::string> text) {
            if (!text) {
                host_.textDebug("Error loading direct link XML.");
                return;
            }
            for (const auto& line : host_.ctx->readDirectLinks(*text, host_.settings.applicationId())) {
                host_.textDebug(line);
            }
        });

    setupImmediateAdNetworks();
    delayed_ = host_.env.delays.after(DELAYED_STARTUP, [this] { delayedStartup(); });
}

void ZKGameWrapper::setupImmediateAdNetworks()
{
    const bool family = host_.settings.has("ombra");
    guardedStep(
        "Error initializing ad managers!!",
        [&] {
            auto made = setup();
            keepIfMade(host_.interstitialAdManager, services_->makeInterstitials(made, family));
            made.interstitials = host_.interstitialAdManager.get();
            keepIfMade(host_.rewardAdManager, services_->makeRewards(made, family));
        },
        false);
    for (const auto& step : AD_NETWORKS) {
        if (!host_.settings.has(step.key)) {
            continue;
        }
        guardedStep(std::string(step.failure), [&] {
            auto made = setup();
            host_.adNetworks.push_back(services_->makeAdNetwork(made, step.key));
        });
    }
}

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
    host_.logStat(Stats::DEVICE_ID, host_.extensions.getTovid());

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
    host_.logStat(Stats::APP_START);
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

void ZKGameWrapper::onDsoSynced()
{
    if (!fullyInitialized_) {
        // Before the overlays and the hub exist there is nothing to tell: wait for the end of start-up.
        heldSync_ = true;
        return;
    }
    if (!listeningForSync_) {
        return;
    }
    listeningForSync_ = false;
    host_.textDebug("DSO is ready.  Check for any default variables.");
    applyDsoDefaults();
    if (host_.appController) {
        host_.appController->gameWrapper().onDSOReady();
    }
}

void ZKGameWrapper::applyDsoDefaults()
{
    const auto defaults = host_.settings.getSetting("dso");
    if (!defaults || !host_.deviceStore) {
        return;
    }
    host_.textDebug("Found dso default values");
    auto& data = host_.deviceStore->data();
    for (const auto& entry : splitText(*defaults, ';')) {
        const auto [name, value] = nameAndValue(entry);
        const auto found = data.find(name);
        if (found == data.end()) {
            host_.textDebug("Variable:" + name +
                            " does not exist yet.  Setting default value of :" + value.value_or("null"));
            data[name] = value.value_or("");
        } else {
            host_.textDebug("Variable:" + name + " already exists. With a value of:" + found->second);
        }
    }
    host_.deviceStore->dump(host_.debug.writer());
    const std::string key = "air." + host_.settings.applicationId() + "_message";
    host_.textDebug("Checking for:" + key);
    if (const auto message = data.find(key); message != data.end()) {
        host_.textDebug("Message of:" + message->second);
        host_.overlays->checkOverlaysWithGameLocation(message->second);
        data[key] = "complete";
    }
    if (host_.settings.is("clr", "true")) {
        data[key] = "appgratis.xml";
    }
    host_.deviceStore->flush();
}

void ZKGameWrapper::onDsoOffline()
{
    if (!fullyInitialized_) {
        heldOffline_ = true;
        return;
    }
    host_.textDebug("DSO is offline.  Dumping values.");
    if (host_.deviceStore) {
        host_.deviceStore->dump(host_.debug.writer());
    }
    if (host_.appController) {
        host_.appController->gameWrapper().onDSOFailed();
    }
}

}  // namespace host
