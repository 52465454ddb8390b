/*
 * Runs the host's start-up once its display object is on the stage. It reads the settings and
 * applies overrides, prepares the debug output and screen facts, and then makes the first
 * services. Next come the device store, the application context and the advert networks, and a
 * timer leads on to the delayed part. Results are kept in the shared host, where later steps find
 * them, so the order matters. Service creation runs in guarded steps that log an exception and let
 * start-up go on.
 */
#include "host/hub/ZKGameWrapper.h"

#include <array>

#include <fmt/format.h>

#include "host/core/AppContext.h"
#include "host/core/BuildValues.h"
#include "host/hub/AppController.h"
#include "host/hub/BackgroundColour.h"
#include "host/hub/Host.h"
#include "runtime/display/Stage.h"

namespace host {

namespace {

constexpr double LOADING_TEXT_SIZE = 16;
constexpr std::uint32_t LOADING_TEXT_COLOR = 0xFFFFFF;

/// The ad networks start-up creates, one for each settings key that is set, in this order, with the line that
/// a failed creation writes.
struct AdNetworkStep {
    // The settings key that switches the network on, also passed to the factory to say which
    // network to make.
    std::string_view key;
    std::string_view failure;
};
/// Where a promotion server keeps its list and pictures, under the one base address of all services.
constexpr std::string_view PROMOTION_FOLDER = "AdVerro/";
constexpr std::uint8_t OPAQUE = 255;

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

}  // namespace

// A null factory is replaced by the base one, so later steps can call it without a check.
ZKGameWrapper::ZKGameWrapper(Host& host, std::shared_ptr<ServiceFactory> services)
    : host_(host), services_(services ? std::move(services) : std::make_shared<ServiceFactory>())
{
    setName("host");
}

// Closures that test this pointer before using the controller find null once the wrapper has gone.
ZKGameWrapper::~ZKGameWrapper()
{
    host_.appController = nullptr;
}

// Takes a snapshot for one creation step. The context, advert managers and device store are passed
// as plain pointers as they stand now, so a setup kept across steps could point at a replaced
// object. The closures at the end look in the host when called, and so see later changes. They
// capture this wrapper and must not be called after it is destroyed.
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

// Start-up needs a stage. If the object is not on one yet, it waits for the event, and the flag
// stops a later return to the stage from starting everything again.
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

// Keeps a standard exception inside the step. The flag chooses between one log line, with the
// exception's text appended, and two separate lines. Work the step finished before throwing stays
// done.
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
    // Overrides are applied after the descriptor, so they win for the same key.
    for (const auto& [key, value] : host_.env.overrides) {
        host_.settings.set(key, value);
    }
    if (host_.env.servicesBase) {
        for (const auto name : BuildValues::SERVICE_ADDRESSES) {
            host_.settings.setBuildValue(name, *host_.env.servicesBase);
        }
        // The developer's promotion server keeps its list and pictures in a folder of its own.
        std::string promotion = *host_.env.servicesBase;
        if (!promotion.ends_with('/')) {
            promotion += '/';
        }
        // Set after the loop, so this longer address stands even if the loop gave the same name
        // the plain base. A base ending in "/dev" becomes "/dev/AdVerro/", with one slash between.
        host_.settings.setBuildValue(BuildValues::PROMOTION_SERVER, promotion + std::string(PROMOTION_FOLDER));
    }
    // The stage shows through before the picker has loaded and for a frame between the splash and a game's first
    // screen: in the splash's colour rather than white, it does not flash.
    const std::uint32_t colour = backgroundColour(host_.settings.getSetting("bgc"));
    // The casts keep the lowest byte after each shift: 0x336699 gives red 0x33, green 0x66 and
    // blue 0x99.
    host_.env.stage.setBackground(runtime::Rgba{static_cast<std::uint8_t>(colour >> 16),
                                                static_cast<std::uint8_t>(colour >> 8),
                                                static_cast<std::uint8_t>(colour), OPAQUE});
    host_.debug.configure(host_.settings.getSetting("dbg"));
    host_.debug.setPanelHost(this, host_.env.fonts);
    // The read error waits until here so that the debug output has been configured from the
    // settings first.
    if (!error.empty()) {
        host_.textDebug("Descriptor not read: " + error);
    }

    const auto authored = host_.env.stage.authoredSize();
    host_.originalScreenRect = {0, 0, authored.width, authored.height};
    host_.textDebug(fmt::format("Screen size:{} x {}", authored.width, authored.height));
    // A square stage counts as portrait, since the width must be strictly greater for landscape.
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
        // Index 0 puts the text behind the other children, so layers added later cover it.
        addChildAt(loadingText_, 0);
    }
    immediateStartup();
}

// Does the start-up work that need not wait for the timer. The device store is requested before
// the context exists, so it gets the raw setting text instead.
void ZKGameWrapper::immediateStartup()
{
    host_.debug.systemLog("immediateStartup()");
    // The session is identified by its start time in milliseconds.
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
        // The store can be null here if the factory made none. Start-up does not wait for the
        // sync: the two listeners handle its outcome.
        if (host_.deviceStore) {
            listeningForSync_ = true;
            host_.deviceStore->listen(DeviceStoreEvents::SYNCED, this, [this] { onDsoSynced(); });
            host_.deviceStore->listen(DeviceStoreEvents::OFFLINE, this, [this] { onDsoOffline(); });
        }
    }

    // Game data is looked up through a closure, so the handler uses whatever the host holds at the
    // time of the call.
    URLHandlerPorts ports{host_.env.platform, host_.extensions, [this] { return host_.gameData.get(); },
                          host_.debug.writer()};
    std::string contextLine;
    host_.ctx = AppContext::fromSetting(host_.settings, std::move(ports), &contextLine);
    host_.textDebug(contextLine);
    if (host_.ctx->windowSize) {
        host_.env.platform.setWindowSize(host_.ctx->windowSize->width, host_.ctx->windowSize->height);
    }
    // The text arrives on a later turn and is parsed by the context made above. A missing file is
    // logged and start-up continues.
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
            // Interstitials come first because the rewards step receives their manager. The setup
            // was taken before that manager was replaced, so its pointer is refreshed by hand. If
            // making the interstitials throws, the rewards are skipped too.
            auto made = setup();
            keepIfMade(host_.interstitialAdManager, services_->makeInterstitials(made, family));
            made.interstitials = host_.interstitialAdManager.get();
            keepIfMade(host_.rewardAdManager, services_->makeRewards(made, family));
        },
        false);
    for (const auto& step : AD_NETWORKS) {
        // A key that is present is enough; its value is not looked at here. Each creation has its
        // own guard and a fresh setup, so one failing network does not stop those after it.
        if (!host_.settings.has(step.key)) {
            continue;
        }
        guardedStep(std::string(step.failure), [&] {
            auto made = setup();
            host_.adNetworks.push_back(services_->makeAdNetwork(made, step.key));
        });
    }
}

}  // namespace host
