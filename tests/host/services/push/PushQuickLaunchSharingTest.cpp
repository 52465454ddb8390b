// Push notifications, the quick launcher and sharing on scripted kits: which notifications open their link and
// what their log lines hide, the launcher's main-menu steps and its overlay action, and the shared picture's
// file and text.

#include <fstream>

#include <fmt/format.h>

#include "host/services/gameservices/KitFixture.h"
#include "host/services/push/EasyPushNotificationManager.h"
#include "host/services/push/LocalNotifications.h"
#include "host/services/push/QuickLaunchManager.h"
#include "host/services/push/SharingManager.h"
#include "runtime/render/Image.h"

namespace host::testing {
namespace {

// Runs the push, local notification, quick launch and sharing services against scripted kits,
// without a device. A test picks the kits and scripts their answers before it builds the service,
// because the two notification services settle in their constructors whether they are active. Kit
// events are queued as a code with JSON text and reach the service when the fixture polls.
// Outcomes are read from recorded links, kit calls, log lines and a file on disk, and the log
// checks work both ways: some texts must appear, private ones must not.
class Links : public IURLHandler {
public:
    void handleURL(const SimpleURL& link) override { opened.push_back(link.toString()); }
    std::vector<std::string> opened;
};

// Starts from a kit that supports push and has notifications on, so a test changes just the answer
// it is about.
class PushTest : public KitFixture {
protected:
    PushTest()
    {
        useKits({PushExtension::EXTENSION_ID});
        kit(0).answer("isSupported", true);
        kit(0).answer("notificationsAvailable", true);
    }
    // A payload with private content. Its text must stay out of the log, but its length, 34
    // characters, may show.
    static constexpr std::string_view RAW = R"({"secret":"player-mail@x.example"})";
    // Queues one status event and polls, so the event has been delivered when this returns.
    // `custom` varies between calls; payload, badge and title stay the same and turn up in the
    // expected log line.
    void notify(std::string_view code, const runtime::ExtensionValue& custom)
    {
        kit(0).queueStatus(
            std::string(code),
            runtime::ExtensionValue{{"payload", RAW}, {"badge", 2}, {"title", "New room"}, {"custom", custom}}.dump());
        poll();
    }
    Links links;
};

TEST_F(PushTest, OnlyANotificationThePlayerActedOnOpensItsLink)
{
    EasyPushNotificationManager push(settingsOf({}), *bridge, &links, log);
    ASSERT_TRUE(push.active());
    // Empty settings make the service fall back to its default application id and sender number.
    EXPECT_EQ(kit(0).calls().back().args,
              (runtime::ExtensionArgs{std::string(EasyPushNotificationManager::DEFAULT_APPLICATION_ID),
                                      std::string(EasyPushNotificationManager::DEFAULT_SENDER_NUMBER), true}));
    const runtime::ExtensionValue store{{"link", "market://details?id=air.com.glimmerhall.briarstone"}};
    // Carries the same data as the next event, so the code alone decides whether the link opens.
    notify(PushExtension::FOREGROUND_NOTIFICATION, store);
    EXPECT_TRUE(links.opened.empty());
    notify(PushExtension::RESUMED_FROM_NOTIFICATION, store);
    // Dismissing the alert opens the link too, while the resume after it has no link and adds
    // nothing: four events, two links in order.
    notify(PushExtension::ALERT_DISMISSED, {{"link", "https://glimmerhall.example/news"}});
    notify(PushExtension::RESUMED_FROM_NOTIFICATION, {{"offer", "x"}});
    EXPECT_EQ(links.opened, (std::vector<std::string>{"market://details?id=air.com.glimmerhall.briarstone",
                                                      "https://glimmerhall.example/news"}));

    // A registration token identifies the device, so it must be as absent from the log as the
    // payloads are.
    kit(0).queueStatus("TOKEN_REGISTERED", R"({"token":"device-token-abcdef"})");
    poll();
    EXPECT_FALSE(loggedAnything("player-mail")) << "payloads are never written out";
    EXPECT_FALSE(loggedAnything("device-token-abcdef"));
    EXPECT_FALSE(loggedAnything("market://"));
    // Comes to `onResumeNotification, payload=*** (34 characters),2,New room`: the badge and the
    // title stay readable.
    EXPECT_TRUE(logged(fmt::format("onResumeNotification, payload=*** ({} characters),2,New room", RAW.size())));
}

TEST_F(PushTest, ADeviceWithoutPushOrWithNotificationsOffStaysInactive)
{
    // Replaces the answer that the fixture gave. Support alone is not enough to make the service
    // active.
    kit(0).answer("notificationsAvailable", false);
    EasyPushNotificationManager off(settingsOf({}), *bridge, &links, log);
    EXPECT_FALSE(off.active());
    // Counted before the kits are swapped, as there is no kit 0 afterwards.
    EXPECT_EQ(kit(0).callCount("init"), 0);
    useKits({});
    EasyPushNotificationManager missing(settingsOf({}), *bridge, &links, log);
    EXPECT_FALSE(missing.active());
    EXPECT_TRUE(logged("Push is not supported or is turned off..."));
}

class LocalNotificationsTest : public KitFixture {};

TEST_F(LocalNotificationsTest, ANotificationIsLoggedWithItsTextsButNotItsData)
{
    useKits({LocalNotifications::EXTENSION_ID});
    // No answer is scripted for this kit yet, so the support check comes out false.
    const LocalNotifications unsupported(*bridge, log);
    EXPECT_FALSE(unsupported.listening());
    EXPECT_TRUE(logged("Local notifications are not supported on this device."));

    kit(0).answer("isSupported", true);
    const LocalNotifications notifications(*bridge, log);
    ASSERT_TRUE(notifications.listening());
    const runtime::ExtensionValue notification{{"type", "ONE_DAY"},
                                               {"title", "Come back!"},
                                               {"message", "Hey, you should come play some more."},
                                               {"data", {{"coins", 50}, {"email", "player@home.example"}}}};
    // Two events with the same body. The single `OnNotification` line below shows that the unknown
    // code is ignored and that the first, unsupported instance does not listen.
    kit(0).queueStatus(std::string(LocalNotifications::OPENED), notification.dump());
    kit(0).queueStatus("somethingElse", notification.dump());
    poll();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "OnNotification"), 1);
    // Type, title and message are written in full and the data is masked. The match ends at the
    // bracket, so what follows the mask is left open.
    EXPECT_TRUE(loggedAnything("ONE_DAY: Come back!/ Hey, you should come play some more. /*** ("));
    EXPECT_FALSE(loggedAnything("player@home"));
}

class QuickLaunchTest : public KitFixture {
protected:
    // Replaces two of the fixture's hooks before a test builds its launcher. Locations are kept in
    // order with repeats; actions are kept by verb, so a test can run one as an overlay's button
    // would.
    QuickLaunchTest()
    {
        useKits({QuickLaunchManager::EXTENSION_ID});
        hooks.checkOverlays = [this](std::string_view location) { locations.emplace_back(location); };
        hooks.registerAction = [this](const std::string& verb, std::function<void()> run) { actions[verb] = run; };
    }
    std::vector<std::string> locations;
    std::map<std::string, std::function<void()>> actions;
};

TEST_F(QuickLaunchTest, EachMainMenuAsksForTheOptInAndShowsTheSettingsButtonTopRight)
{
    QuickLaunchManager launcher(settingsOf({{"qui", "true"}}), *bridge, parts());
    launcher.checkOverlaysWithGameLocation("main_menu");
    launcher.checkOverlaysWithGameLocation("main_menu");
    // Two main menus start the kit once, but bring the opt-in and the settings overlay each time.
    EXPECT_EQ(kit(0).callCount("init"), 1);
    EXPECT_EQ(kit(0).callCount("showOptIn"), 2);
    EXPECT_EQ(locations, (std::vector<std::string>(2, "showQuickLaunchSettingsOverlay")));
    auto* button = find(*stage, "quickLaunchSettings");
    ASSERT_NE(button, nullptr);
    EXPECT_GT(button->x(), 900);
    // The picture's right edge meets the stage's: x is the stage width less the picture width.
    EXPECT_EQ(button->x() + launcher.settingsButton()->pictureWidth(), stage->stageWidth());

    click(*button);
    ASSERT_EQ(actions.count("showQuickLaunchSettings"), 1U);
    // The click made the first `showSettings` call and this makes the second.
    actions["showQuickLaunchSettings"]();
    EXPECT_EQ(kit(0).callCount("showSettings"), 2) << "the overlay's action does what the button does";
    launcher.checkOverlaysWithGameLocation("playing");
    EXPECT_FALSE(onStage("quickLaunchSettings"));
}

TEST_F(QuickLaunchTest, AnythingButTrueLeavesTheLauncherAloneAndTheStatesUnlogged)
{
    for (const auto* value : {"false", "yes", ""}) {
        // Each value gets its own launcher, and the checks after the loop cover all three: no kit
        // call, no log line, no registered action. Empty text counts as off, too.
        QuickLaunchManager launcher(settingsOf({{"qui", value}}), *bridge, parts());
        launcher.checkOverlaysWithGameLocation("main_menu");
        EXPECT_FALSE(launcher.active()) << value;
    }
    EXPECT_TRUE(kit(0).calls().empty());
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(actions.empty());
}

class SharingTest : public KitFixture {
protected:
    SharingTest()
    {
        useKits({SharingManager::EXTENSION_ID});
        // The folder's name is fixed, so leftovers of an interrupted run could still be there. One
        // test puts a directory where the other writes its file, which would make that write fail.
        std::filesystem::remove_all(documents);
    }
    ~SharingTest() override { std::filesystem::remove_all(documents); }

    // Keeps the names of plain events. Events with parameters and session ends are dropped, so a
    // test would not see them here.
    class Counted : public ITrackingManager {
    public:
        void trackCustomEvent(std::string_view name) override { events.emplace_back(name); }
        void trackCustomEventWithParams(std::string_view, const bridge::Value&) override {}
        void endSession() override {}
        std::vector<std::string> events;
    };
    Counted tracked;
    std::filesystem::path documents = std::filesystem::temp_directory_path() / "glimmer-share-test";
};

TEST_F(SharingTest, APictureIsWrittenAsJpegAndSharedWithTheStoreLink)
{
    SharingManager sharing(*bridge, tracked, "com.glimmerhall.hall", documents, log);
    const auto picture = std::make_shared<const runtime::Image>(40, 30, runtime::Rgba{200, 40, 40, 255});
    // The fixture removed the folder, so sharing has to create it before it can write.
    sharing.shareImage(picture, "My room", "Look what I found!");

    const auto file = documents / "image_for_share.jpg";
    const auto bytes = runtime::readFile(file, 1 << 20);
    ASSERT_TRUE(bytes);
    // Decoding shows that the file holds a real picture. JPEG is lossy, so the width is compared
    // and not the colours.
    const auto decoded = runtime::decodeImage(bytes.value());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 40);
    EXPECT_EQ(tracked.events, (std::vector<std::string>{"shareImage"}));
    // The store id is the given package with `air.` in front. The `=` inside the referrer is
    // escaped as %3D, which keeps it part of that one parameter.
    EXPECT_EQ(kit(0).calls().back().args,
              (runtime::ExtensionArgs{file.string(), "My room",
                                      "Look what I found! Play for free - https://play.google.com/store/apps/"
                                      "details?id=air.com.glimmerhall.hall&referrer=utm_source%3DshareImage"}));
}

TEST_F(SharingTest, TextGoesUnchangedAndAPictureThatCannotBeMadeNeverReachesTheSheet)
{
    SharingManager sharing(*bridge, tracked, "com.glimmerhall.hall", documents, log);
    // Plain text gets neither the store link nor a tracking event.
    sharing.shareText("Title", "Just this");
    EXPECT_EQ(kit(0).calls().back().args, (runtime::ExtensionArgs{"Title", "Just this"}));
    EXPECT_TRUE(tracked.events.empty());

    EXPECT_THROW(sharing.shareImage(nullptr, "t", "m"), std::runtime_error);
    // A directory that is not empty now sits at the file's path, so the JPEG cannot be written
    // there and the failure must come out as an exception.
    std::filesystem::create_directories(documents / "image_for_share.jpg" / "blocked");
    const auto picture = std::make_shared<const runtime::Image>(4, 4);
    EXPECT_THROW(sharing.shareImage(picture, "t", "m"), std::runtime_error);
    // Covers both attempts: the missing picture and the failed write each stopped before the kit
    // was asked to share.
    EXPECT_EQ(kit(0).callCount("shareImage"), 0);
}

}  // namespace
}  // namespace host::testing
