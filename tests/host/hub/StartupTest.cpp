/*
 * Checks what the host makes of its descriptor's settings and when: immediate work at the start,
 * delayed start-up after one second, the picker half a second later. EagerServices takes the place
 * of the usual services where a test needs a store that syncs ahead of the hub or ad managers that
 * fail. Order and outcome are often read from the system log, which the fixture fills from
 * logDebug calls; the tests that read it set "dbg" to "logcat". The last two tests run one host
 * per row of a table on the same stage and platform.
 */
#include "HubFixture.h"

namespace host::testing {
namespace {

/// A device store that answers at once, before the host's first second is over.
class EagerStore : public IDeviceSharedObject {
public:
    // Gives out the live map, so a test reads here what the host has written.
    std::map<std::string, std::string>& data() override { return data_; }
    void flush() override { ++flushes; }
    int flushes = 0;

private:
    // "b" already has a value and a message is waiting, while "a" is absent; the sync test can so
    // tell a kept, a changed and a newly filled key apart.
    std::map<std::string, std::string> data_{{"b", "stored"}, {"air.com.glimmerhall.hall_message", "promo"}};
};

/// Services that fail where a build lacks them, and a store that syncs within the first second.
class EagerServices : public ServiceFactory {
public:
    // The store is handed over at once but announces its sync at 200 on the manual clock, well
    // before the hub exists at 1000. A reference stays in the member so that a test can look into
    // the store afterwards.
    runtime::Ref<IDeviceSharedObject> prefetchDeviceStore(ServiceSetup& setup, std::string_view, std::string_view,
                                                          std::string_view) override
    {
        store = runtime::make<EagerStore>();
        syncLater = setup.delays.after(200, [this] { store->post(DeviceStoreEvents::SYNCED); });
        return store;
    }
    // The flag must be set before startHost, as the managers are made during immediate start-up.
    // Left false, the base factory does the work.
    std::unique_ptr<IInterstitialAdManager> makeInterstitials(ServiceSetup& setup, bool family) override
    {
        if (failManagers) {
            throw std::runtime_error("managers gone");
        }
        return ServiceFactory::makeInterstitials(setup, family);
    }
    runtime::Ref<EagerStore> store;
    DelayHandle syncLater;
    bool failManagers = false;
};

using StartupTest = HubFixture;

TEST_F(StartupTest, InitImmediateAndDelayedStartUpRunInOrderAndOnTime)
{
    // The pairs in "var" are split at the bar and each pair at its comma. A semicolon belongs to
    // the value, so "b,x;y" gives b the value "x;y".
    startHost({{"dbg", "logcat"}, {"mod", "multi"}, {"var", "a,1|b,x;y"}, {"tap", "true"}});
    EXPECT_EQ(host->orientation, "landscape");
    EXPECT_EQ(host->appController, nullptr) << "the hub comes with delayed start-up";
    ASSERT_NE(wrapper->loadingText(), nullptr);
    EXPECT_EQ(wrapper->loadingText()->text(), "Loading...");
    EXPECT_FALSE(host->config.get("a").has_value()) << "variables come with delayed start-up";

    // 999 and then 1 pin delayed start-up to exactly 1000.
    delays.advance(999);
    EXPECT_EQ(host->appController, nullptr);
    delays.advance(1);
    ASSERT_NE(host->appController, nullptr);
    EXPECT_TRUE(wrapper->fullyInitialized());
    EXPECT_EQ(wrapper->loadingText(), nullptr);
    EXPECT_EQ(host->config.get("b"), "x;y");
    EXPECT_TRUE(host->ctx->wrapperTapToResume);
    EXPECT_TRUE(window.keepAwake());
    EXPECT_EQ(stage->quality(), runtime::Quality::Low);

    const char* order[] = {"Orientation:landscape", "immediateStartup()",  "Starting DSO with context:null",
                           "tovid:***********abcd", "Unkown Context",      "delayedStartup",
                           "Found var values",      "Tap to resume: true", "Creating QuickLaunchManager",
                           "Fully Initialized.",    "starting wait timer"};
    // logIndex gives -1 for a line that is absent, and -1 is not greater than this start value. A
    // missing line therefore fails just as one out of order does.
    long previous = -1;
    for (const auto* line : order) {
        const long at = logIndex(line);
        EXPECT_GT(at, previous) << line;
        previous = at;
    }
    // The expected "tovid" line keeps the last four characters of the id and stars the rest; no
    // other line may show the id whole either.
    for (const auto& line : systemLog) {
        EXPECT_EQ(line.find("device-1234abcd"), std::string::npos) << "a log line shows a whole device id: " << line;
    }

    // The picker waits half a second, then loads.
    delays.advance(499);
    EXPECT_EQ(std::count(modules.loads.begin(), modules.loads.end(), "combopicker"), 0);
    delays.advance(1);
    delays.advance(0);
    EXPECT_EQ(std::count(modules.loads.begin(), modules.loads.end(), "combopicker"), 1);
    EXPECT_NE(findOnStage("picker"), nullptr);
}

TEST_F(StartupTest, FailingOptionalStepsAreLoggedAndStartUpGoesOn)
{
    auto services = std::make_shared<EagerServices>();
    services->failManagers = true;
    // "not" lists two channels, divided by the semicolon; the space is part of the second name.
    startHost({{"dbg", "logcat"}, {"adm", ""}, {"vun", "app"}, {"not", "news;bad channel"}}, services);
    EXPECT_TRUE(logged("Error initializing ad managers!!"));
    EXPECT_TRUE(logged("Error setting up admob newtork"));
    EXPECT_TRUE(logged("Error setting up vungle newtork"));
    EXPECT_LT(logIndex("Error setting up admob newtork"), logIndex("Error setting up vungle newtork"));
    // The ad errors are expected before the clock moves, as they belong to immediate start-up. The
    // poll services come with the delayed part.
    delays.advance(1000);
    EXPECT_TRUE(wrapper->fullyInitialized());
    EXPECT_TRUE(logged("Creating poll service for:news"));
    EXPECT_TRUE(logged("Error creating poll service:the notification poll extension is missing"));
    // The fixture adds no poll extension, so "news" fails; the second channel must be tried all
    // the same.
    EXPECT_TRUE(logged("Creating poll service for:bad channel"));
}

TEST_F(StartupTest, AStoreThatSyncsBeforeTheHubExistsIsHeardOnceStartUpHasEnded)
{
    auto services = std::make_shared<EagerServices>();
    startHost({{"dbg", "logcat"}, {"dso", "a,1;b,2"}, {"clr", "true"}}, services);
    // The sync fires now, with no hub to hear it. It must be kept and acted on after the remaining
    // 800, once "Fully Initialized." is logged.
    delays.advance(200);
    EXPECT_FALSE(logged("DSO is ready.  Check for any default variables."));
    delays.advance(800);
    const long ready = logIndex("DSO is ready.  Check for any default variables.");
    ASSERT_GE(ready, 0);
    EXPECT_GT(ready, logIndex("Fully Initialized."));
    auto& data = services->store->data();
    EXPECT_EQ(data["a"], "1");
    EXPECT_EQ(data["b"], "stored") << "a value the store holds is kept";
    EXPECT_TRUE(logged("Message of:promo"));
    EXPECT_TRUE(logged("Check overlay with location of:promo"));
    EXPECT_EQ(data["air.com.glimmerhall.hall_message"], "appgratis.xml");
    // The default for "a" and the changed message go out in a single flush.
    EXPECT_EQ(services->store->flushes, 1);
    EXPECT_TRUE(gameHost().dsoReady());
}

TEST_F(StartupTest, ContextsComeFromCtxWithTheirLinksFromThePackagedFile)
{
    // Packaged before the start, because the host reads the links while it comes up; the zero step
    // below delivers the text.
    platform.packagedTexts["directLinks.xml"] =
        R"(<directLinks><googleplay><link name="com.glimmerhall.ashgrove" uri="https://play.google.example/a"/></googleplay></directLinks>)";
    startHost({{"dbg", "logcat"}, {"ctx", "appebee"}});
    delays.advance(0);
    EXPECT_TRUE(logged("appebee Context"));
    EXPECT_TRUE(logged("links loaded"));
    ASSERT_EQ(host->ctx->directLinks.size(), 1U);
    // The referrer names the app's own id from the descriptor. Its equals sign is percent-encoded
    // as %3D, since it stands inside a parameter's value.
    EXPECT_EQ(host->ctx->directLinks[0].url,
              "https://play.google.example/a&referrer=utm_source%3Dcom.glimmerhall.hall");
    EXPECT_EQ(host->ctx->getPlatformName(), "googleplay");
}

TEST_F(StartupTest, OnlyTheDesktopContextSizesTheWindowFromWidAndHei)
{
    using Sizes = std::vector<std::pair<int, int>>;
    // The first row meets every condition. The others lack one each: the height, any context, and
    // the desktop context, where "amazon" is set.
    const struct {
        std::vector<std::pair<std::string, std::string>> settings;
        Sizes asked;
    } cases[] = {
        {{{"ctx", "desktop"}, {"wid", "800"}, {"hei", "480"}}, {{800, 480}}},
        {{{"ctx", "desktop"}, {"wid", "800"}}, {}},
        {{{"wid", "800"}, {"hei", "480"}}, {}},
        {{{"ctx", "amazon"}, {"wid", "800"}, {"hei", "480"}}, {}},
    };
    for (const auto& each : cases) {
        // The platform outlives each host, so sizes recorded for an earlier row must go first.
        platform.windowSizes.clear();
        startHost(each.settings);
        EXPECT_EQ(platform.windowSizes, each.asked) << each.settings.size();
        stopHost();
    }
}

TEST_F(StartupTest, StageScalingAndQualityFollowTheirSettings)
{
    // "noScaleBottomAlign" gives NoBorder, not NoScale as its name suggests. An unknown value ends
    // as ShowAll, and "exactFit" alone turns on useExactScale.
    const struct {
        std::string_view stg;
        runtime::ScaleMode mode;
        bool exact;
    } cases[] = {
        {"noScale", runtime::ScaleMode::NoScale, false},
        {"noScaleBottomAlign", runtime::ScaleMode::NoBorder, false},
        {"exactFit", runtime::ScaleMode::ExactFit, true},
        {"other", runtime::ScaleMode::ShowAll, false},
    };
    for (const auto& each : cases) {
        // The stage keeps its mode from one host to the next. Without this reset, the mode of the
        // row before could be taken for the result of this one.
        stage->setScaleMode(runtime::ScaleMode::ShowAll);
        startHost({{"stg", std::string(each.stg)}, {"qua", "medium"}});
        delays.advance(1000);
        EXPECT_EQ(stage->scaleMode(), each.mode) << each.stg;
        EXPECT_EQ(host->useExactScale, each.exact) << each.stg;
        EXPECT_EQ(stage->quality(), runtime::Quality::Medium);
        stopHost();
    }
}

}  // namespace
}  // namespace host::testing
