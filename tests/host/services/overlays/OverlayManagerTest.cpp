// The overlays with the packs that ship: where they appear and align, what their buttons do, what they remember
// and when they close; and that a broken pack, document or picture shows nothing and blocks nothing.

#include <gtest/gtest.h>

#include <algorithm>

#include "PackReaderFixture.h"
#include "host/services/overlays/OverlayManager.h"
#include "runtime/display/FakeWindow.h"
#include "runtime/modules/TestModule.h"
#include "runtime/text/TextFixtures.h"

namespace host {
namespace {

// Drives an overlay manager against a fake window, a stage and packs whose reads finish when a
// test asks. The fixture builds the manager on first use, from hooks that record what the overlays
// ask of their host, so a test sets variables, orientation and scaling beforehand. The usual path
// is to register an overlay, complete the pending reads, report a game location and then look at
// the drawn menu or tap one of its items. Taps enter as pointer input through the stage, and their
// effects are read back from the fake store, the reward counters and the log lines.
class FakeStore : public IDeviceSharedObject {
public:
    std::map<std::string, std::string>& data() override { return values; }
    void flush() override { ++flushes; }

    std::map<std::string, std::string> values;
    int flushes = 0;
};

// Takes the two outcomes of a rewarded video and inherits the rest, so a test can tell a watched
// video from a skipped one by which counter moved.
class CountingRewards : public NoRewardedVideos {
public:
    void videoSuccess() override { ++successes; }
    void videoFail() override { ++fails; }
    int successes = 0;
    int fails = 0;
};

/// A pack of one document, as the overlay `name` reads it.
std::string packWithDocument(const std::string& name, const std::string& document)
{
    // An overlay looks its document up by the name in assets.xml, while the file behind it is
    // always doc.xml. With the name `other` the archive is sound, but a search for
    // notifyDynamic.xml finds nothing.
    runtime::ModuleContent files{{"manifest.xml", runtime::manifestXml("")},
                                 {"assets.xml", "<assets><asset name=\"" + name + ".xml\" file=\"doc.xml\"/></assets>"},
                                 {"doc.xml", document}};
    const auto bytes = runtime::zipOf(files);
    return std::string(bytes.begin(), bytes.end());
}

// Holds what the manager reaches through its hooks, so the hooks can capture the fixture itself.
// The framework builds a new fixture for each test, so nothing recorded here carries over to the
// next.
class OverlayManagerTest : public ::testing::Test {
protected:
    OverlayManagerTest()
    {
        // The host tree gets index 0 and the picker index 1. An overlay inserted at 1 pushes the
        // picker to 2 and so lands between them.
        stage->addChild(hostTree);
        stage->addChild(picker);
        reader.folder = runtime::testing::packageFolder();
        // The first variable ends up in the panel's question, the second is the store key that its
        // toggle reads and writes.
        config.set("channelName", "Glimmerhall");
        config.set("notifyChannel", "notifyGlimmerhall");
    }

    // Builds the manager on the first call and answers the same one afterwards. Orientation and
    // scaling go into the host at that moment, so a test changes them before it first registers an
    // overlay or reports a location. After `manager_.reset()` the next call builds a new one.
    OverlayManager& manager()
    {
        if (!manager_) {
            OverlayHost host{*stage,
                             [this](const runtime::Ref<runtime::DisplayObject>& layer, int index) {
                                 stage->addChildAt(layer, index);
                             },
                             orientation,
                             scaleToStage,
                             [this]() -> IDeviceSharedObject* { return withStore ? store.get() : nullptr; },
                             [this](const std::string& package) { opened.push_back(package); },
                             [this]() -> IRewardAdManager* { return &rewards; },
                             [this](std::string_view line) { debug.emplace_back(line); },
                             [this](std::string_view line) { traces.emplace_back(line); }};
            manager_ = std::make_unique<OverlayManager>(std::move(host), reader.reader(), config,
                                                        runtime::testing::shippedFonts());
        }
        return *manager_;
    }
    // Registers an entry and answers its overlay, the last in the list. The list holds pointers,
    // so the reference stays good when more overlays are registered, but it must not be used once
    // `manager_` is reset. Nothing has been read yet: the document arrives with
    // `reader.completeAll()`.
    XMLOverlay& registered(const std::string& entry)
    {
        manager().registerOverlay(entry);
        return *manager().overlays().back();
    }
    void at(const std::string& location) { manager().checkOverlaysWithGameLocation(location); }

    static std::string menuOf(const XMLOverlay& overlay)
    {
        const auto* menu = overlay.menuManager() ? overlay.menuManager()->currentMenu() : nullptr;
        return menu ? menu->name() : "(none)";
    }
    static const std::vector<runtime::Ref<MenuItem>>& items(const XMLOverlay& overlay)
    {
        // The answer is a reference, so the empty case needs a list that outlives the call.
        // `ADD_FAILURE` marks the test as failed but lets it run on, which is why something must
        // still be returned.
        static const std::vector<runtime::Ref<MenuItem>> none;
        const auto* menu = overlay.menuManager() ? overlay.menuManager()->currentMenu() : nullptr;
        if (!menu) {
            ADD_FAILURE() << overlay.name() << " draws no menu";
            return none;
        }
        return menu->items();
    }
    // Finds the first item of that name in the current menu. A missing one fails the test and
    // answers null, which `tap` checks before it uses the pointer.
    static MenuItem* item(const XMLOverlay& overlay, const std::string& name)
    {
        for (const auto& each : items(overlay)) {
            if (each->name() == name) {
                return each.get();
            }
        }
        ADD_FAILURE() << "no item " << name;
        return nullptr;
    }
    /// The texts of the drawn menu that show, in drawing order.
    static std::vector<std::string> shownTexts(const XMLOverlay& overlay)
    {
        std::vector<std::string> texts;
        for (const auto& each : items(overlay)) {
            // An item may have no drawable and a drawable no text field; both are passed over, as
            // is a field that exists but is hidden.
            const auto* field = each->drawable() ? each->drawable()->textField() : nullptr;
            if (field && field->visible()) {
                texts.push_back(field->text());
            }
        }
        return texts;
    }
    void tap(const MenuItem* target)
    {
        // A failed assertion leaves `tap` alone, not the calling test, which runs on to its next
        // check.
        ASSERT_TRUE(target);
        // The centre is worked out before the press, because the action may replace or close the
        // menu that owns the item. For a box at x 600 that is 40 wide, both events land at x 620.
        const auto box = target->bounds(nullptr);
        const double x = box.x + box.width / 2;
        const double y = box.y + box.height / 2;
        stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Press, x, y}, 0);
        stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Release, x, y}, 0);
    }
    // Compares whole lines, not parts of them, and looks in both lists, so a test need not know
    // which of the two log hooks was used.
    bool logged(const std::string& line) const
    {
        return std::find(debug.begin(), debug.end(), line) != debug.end() ||
               std::find(traces.begin(), traces.end(), line) != traces.end();
    }

    // Members are built in the order they are declared, so the window must stand above the stage
    // that is made from it.
    runtime::testing::FakeWindow window{1024, 600};
    runtime::Ref<runtime::Stage> stage = runtime::make<runtime::Stage>(window);
    runtime::Ref<runtime::Sprite> hostTree = runtime::make<runtime::Sprite>();
    runtime::Ref<runtime::Sprite> picker = runtime::make<runtime::Sprite>();
    GameConfig config;
    testing::PackReaderFixture reader;
    runtime::Ref<FakeStore> store = runtime::make<FakeStore>();
    // Read by the hook at the time of the call: when false, the overlays get a null store.
    bool withStore = true;
    std::string orientation = "landscape";
    bool scaleToStage = false;
    CountingRewards rewards;
    std::vector<std::string> opened;
    std::vector<std::string> debug;
    std::vector<std::string> traces;
    // Declared last and so destroyed first, while the stage, the config, the reader and the
    // members its hooks use still exist.
    std::unique_ptr<OverlayManager> manager_;
};

TEST_F(OverlayManagerTest, AnOverlayAppearsAlignedAtItsLocationsAndClosesAtOthers)
{
    auto& notify = registered("notifyDynamic");
    reader.completeAll();
    at("main_menu");
    ASSERT_TRUE(notify.shown());
    // Directly above the host's own tree, below what else the stage holds.
    EXPECT_EQ(stage->childIndex(*notify.display()), 1);
    // 1024 - 574 leaves 450 for the menu: it sits against the right edge, at the top.
    EXPECT_DOUBLE_EQ(notify.menuManager()->x(), 574);
    EXPECT_DOUBLE_EQ(notify.menuManager()->y(), 0);
    // The store is empty, so the choice reads as false and the "No" panel, 102, is drawn.
    EXPECT_EQ(menuOf(notify), "102");
    EXPECT_EQ(shownTexts(notify),
              (std::vector<std::string>{"Receive notifications when we\nrelease new Glimmerhall games?", "No",
                                        "Tap to toggle"}));

    // Drops the lines of the first check, so the sequence below must come from `playing`.
    debug.clear();
    at("playing");
    EXPECT_FALSE(notify.shown());
    // Each word of its list is compared in turn, and the outcome written.
    const std::vector<std::string> check{"game location:playing", "visible list:2", "comparing against:game_end",
                                         "comparing against:main_menu", "notifyDynamic Check Overlay false"};
    // Asks for the five lines in one unbroken run; other lines may come before or after it.
    EXPECT_TRUE(std::search(debug.begin(), debug.end(), check.begin(), check.end()) != debug.end());
    at("game_end");
    EXPECT_TRUE(notify.shown());
    // The comparison heeds case: `Main_menu` matches neither word of the list, so the open overlay
    // closes.
    at("Main_menu");
    EXPECT_FALSE(notify.shown());
}

TEST_F(OverlayManagerTest, TheEntrysAlignmentAndTheOrientationPlaceTheMenu)
{
    // The window stays 1024 by 600, yet the expected places follow a design area of 600 by 1024.
    // For a menu 450 wide, the right edge gives 600 - 450 = 150 and the centre (600 - 450) / 2 =
    // 75; a height of 135 puts the bottom one at y 889.
    orientation = "portrait";
    auto& portrait = registered("notifyDynamic");
    // Words after the name in the entry replace the default alignment for this one overlay.
    auto& centred = registered("notifyDynamic,bottom,center");
    reader.completeAll();
    ASSERT_TRUE(portrait.assetsLoaded() && centred.assetsLoaded());
    EXPECT_DOUBLE_EQ(portrait.menuManager()->x(), 150);
    EXPECT_DOUBLE_EQ(centred.menuManager()->x(), 75);
    EXPECT_DOUBLE_EQ(centred.menuManager()->y(), 1024 - 135);
}

TEST_F(OverlayManagerTest, TheToggleReplacesItsOwnMenuAndRemembersTheChoice)
{
    store->values["notifyGlimmerhall"] = "true";
    auto& notify = registered("notifyDynamic");
    reader.completeAll();
    at("main_menu");
    ASSERT_EQ(menuOf(notify), "101");
    // Held weakly, so the check itself does not keep the old menu alive.
    const runtime::Weak<MenuScreen> before = notify.menuManager()->currentMenu()->self<MenuScreen>();

    tap(item(notify, "toggle"));
    EXPECT_EQ(menuOf(notify), "102");
    // The old menu may be freed or merely taken off its parent. `expired()` is asked first, so a
    // null `lock()` is not followed.
    EXPECT_TRUE(before.expired() || !before.lock()->parent());
    // The rest of the action ran after its menu was gone.
    EXPECT_EQ(store->values["notifyGlimmerhall"], "false");
    EXPECT_EQ(store->flushes, 1);

    // Leaving and returning picks the menu anew, and now the stored "false" leads to 102.
    at("playing");
    at("main_menu");
    EXPECT_EQ(menuOf(notify), "102");
    tap(item(notify, "toggle"));
    EXPECT_EQ(store->values["notifyGlimmerhall"], "true");
    EXPECT_EQ(shownTexts(notify),
              (std::vector<std::string>{"Receive notifications when we\nrelease new Glimmerhall games?", "Yes!",
                                        "Tap to toggle"}));
}

TEST_F(OverlayManagerTest, WithoutAStoreEveryChoiceReadsAsAbsentAndIsNotKept)
{
    // With no store the choice falls to the false branch, 102. The tap still switches to 101,
    // since drawing the other menu does not depend on the value being kept.
    withStore = false;
    auto& notify = registered("notifyDynamic");
    reader.completeAll();
    at("main_menu");
    EXPECT_EQ(menuOf(notify), "102");
    tap(item(notify, "toggle"));
    EXPECT_EQ(menuOf(notify), "101");
    EXPECT_TRUE(logged("No device store: notifyGlimmerhall is not kept"));
}

TEST_F(OverlayManagerTest, AVariablesValueAddsNoVerbOrArgument)
{
    // Semicolons part commands and commas part a verb from its arguments. Were the value put in
    // before the action is split, the store key would be `evil` and a command to close the panel
    // would follow. Split first, the whole text stays one key.
    config.set("notifyChannel", "evil;closeOverlay,notifyDynamic");
    auto& notify = registered("notifyDynamic");
    reader.completeAll();
    at("main_menu");
    tap(item(notify, "toggle"));
    EXPECT_TRUE(notify.shown());
    // Nothing was stored, so the panel showed "No" and the tap stores "true".
    EXPECT_EQ(store->values["evil;closeOverlay,notifyDynamic"], "true");
    // A single entry rules out a second write under a shortened key.
    EXPECT_EQ(store->values.size(), 1U);
}

TEST_F(OverlayManagerTest, ClosedByTheUserTheOptInStaysAwayButOtherOverlaysReturn)
{
    auto& notify = registered("notifyDynamic");
    auto& quick = registered("quickLaunch");
    reader.completeAll();
    at("main_menu");
    tap(item(notify, "close"));
    EXPECT_FALSE(notify.shown());
    // The location that opened the panel no longer does so once its close button was used.
    at("main_menu");
    EXPECT_FALSE(notify.shown());

    at("showQuickLaunchSettingsOverlay");
    EXPECT_TRUE(quick.shown());
    // The second command names nothing that was registered here; the first must take effect all
    // the same.
    manager().actions().doAction("closeOverlay,quickLaunch;close,nobody");
    EXPECT_FALSE(quick.shown());
    at("showQuickLaunchSettingsOverlay");
    EXPECT_TRUE(quick.shown());
}

TEST_F(OverlayManagerTest, OnlyTheLastLocationBeforeTheDocumentCounts)
{
    auto& hidden = registered("notifyDynamic");
    // The document is not read yet, so a report can only be remembered. If this one still counted
    // after the next, `hidden` would open on completion.
    at("main_menu");
    at("playing");
    auto& shown = registered("quickLaunch");
    at("main_menu");
    at("showQuickLaunchSettingsOverlay");
    reader.completeAll();
    EXPECT_FALSE(hidden.shown());
    EXPECT_TRUE(shown.shown());
}

TEST_F(OverlayManagerTest, TestOverlaysShowTheirTextAndEndTheVideo)
{
    config.set("testingMessage", "An advert would show here: level_end");
    auto& message = registered("message");
    auto& video = registered("rewardedVideoTesting");
    reader.completeAll();
    at("message");
    EXPECT_EQ(shownTexts(message), (std::vector<std::string>{"An advert would show here: level_end", "OK"}));
    // (1024 - 560) / 2 is 232: a panel 560 wide, centred in the design width.
    EXPECT_DOUBLE_EQ(message.menuManager()->x(), (1024 - 560) / 2.0);

    // It stays through other locations until its button closes it.
    at("main_menu");
    EXPECT_TRUE(message.shown());
    tap(item(message, "ok"));
    EXPECT_FALSE(message.shown());

    at("rewardedVideoTesting");
    // Its layer position is past the stage's children: it goes on top.
    EXPECT_EQ(stage->childIndex(*video.display()), stage->numChildren() - 1);
    tap(item(video, "watched"));
    EXPECT_EQ(rewards.successes, 1);
    EXPECT_FALSE(video.shown());
    // The first tap closed the overlay, so it has to be shown anew before its other button can be
    // tapped.
    at("rewardedVideoTesting");
    tap(item(video, "skipped"));
    EXPECT_EQ(rewards.fails, 1);

    // The package name goes to the host's hook, which here records it and launches nothing.
    manager().actions().doAction("openApp,com.glimmerhall.briarstone");
    EXPECT_EQ(opened, (std::vector<std::string>{"com.glimmerhall.briarstone"}));
}

TEST_F(OverlayManagerTest, ForcedNoScaleStretchesTheDesignAreaToTheStage)
{
    // The design area is 1024 by 600, so the factors are 1280 / 1024 = 1.25 and 720 / 600 = 1.2.
    // Each axis gets its own, and proportions are not kept.
    window.resize(1280, 720);
    stage->setScaleMode(runtime::ScaleMode::NoScale);
    scaleToStage = true;
    auto& message = registered("message");
    reader.completeAll();
    at("message");
    EXPECT_DOUBLE_EQ(message.display()->scaleX(), 1.25);
    EXPECT_DOUBLE_EQ(message.display()->scaleY(), 1.2);
}

TEST_F(OverlayManagerTest, ABrokenPackDocumentOrPictureShowsNothingAndBlocksNothing)
{
    // One way for a pack to fail. A null `logLine` means that no particular line is expected.
    struct Case {
        const char* what;
        std::string pack;
        const char* logLine;
    };
    const Case cases[] = {
        {"unreadable", "", "notifyDynamic Failed to load the assets SWF"},
        {"no archive", "not a zip", "SWF is not a valid asset swf"},
        {"no document", packWithDocument("other", "<promotion/>"),
         "notifyDynamic: its pack holds no document notifyDynamic.xml"},
        {"no XML", packWithDocument("notifyDynamic", "<promotion><config"), nullptr},
        {"no config", packWithDocument("notifyDynamic", "<promotion><menu id=\"root\"/></promotion>"),
         "notifyDynamic: its document has no config"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // The overlay references of the previous round end here. With the logs emptied as well, a
        // line from an earlier case cannot pass for one of this case.
        manager_.reset();
        debug.clear();
        traces.clear();
        // The override reaches this one pack; quickLaunch still comes from the package folder and
        // serves as the working neighbour.
        reader.packs["notifyDynamic"] = test.pack;
        auto& broken = registered("notifyDynamic");
        auto& good = registered("quickLaunch");
        reader.completeAll();
        // The intact panel would open at this location, so its absence below is due to the pack.
        at("main_menu");
        at("showQuickLaunchSettingsOverlay");
        EXPECT_FALSE(broken.shown());
        EXPECT_TRUE(good.shown());
        if (test.logLine) {
            EXPECT_TRUE(logged(test.logLine));
        }
    }

    // A picture that no pack holds draws nothing; the rest of its menu shows.
    manager_.reset();
    reader.packs["notifyDynamic"] =
        packWithDocument("notifyDynamic", R"(<promotion><config visibleOn="main_menu"/><menu id="root">
            <item type="static" medium="bitmap" source="nothing.png"/>
            <item type="static" medium="text" text="Still here" name="words"/></menu></promotion>)");
    auto& partial = registered("notifyDynamic");
    reader.completeAll();
    at("main_menu");
    EXPECT_TRUE(partial.shown());
    EXPECT_EQ(shownTexts(partial), (std::vector<std::string>{"Still here"}));
    EXPECT_TRUE(logged("Overlay notifyDynamic: no picture named nothing.png"));
}

TEST_F(OverlayManagerTest, EmbeddedTextsShowOnlyOnceTheFacesPackIsLoaded)
{
    // An empty entry makes the read fail. The panel still opens, but none of its texts counts as
    // showing, where the intact pack gives the message and "OK".
    reader.packs[std::string(OverlayManager::FACE_PACK)] = "";
    auto& message = registered("message");
    reader.completeAll();
    at("message");
    EXPECT_TRUE(message.shown());
    EXPECT_TRUE(shownTexts(message).empty());
    EXPECT_TRUE(logged("The menu face's pack cannot be read: menu texts will not show"));
}

}  // namespace
}  // namespace host
