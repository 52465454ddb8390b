// The overlays in a whole host with the publisher's services: a state that the game reports shows them, a tap
// reaches the device-bound store and through it the publisher's server, a copy of a pack in app storage wins over
// the packaged one, and a build without a store still shows and toggles its panels.

#include <gtest/gtest.h>

#include "host/services/PublisherServices.h"
#include "host/services/WiredHostFixture.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/modules/TestModule.h"

namespace host::testing {
namespace {

class OverlayWiringTest : public WiredHostFixture {
protected:
    OverlayWiringTest()
    {
        std::filesystem::create_directories(folder / "package");
        for (const char* pack : {"notifyDynamic.ghm", "overlayFonts.ghm"}) {
            std::filesystem::copy_file(packageFolder() / pack, folder / "package" / pack);
        }
        http.setPackageReader([](const std::string&) { return std::optional<std::string>(); });
        server.answer("/", 200, R"({"subObjects":{}})");
        server.answer("/api/logStat", 200, "{}");
    }

    /// Releases the pointer over the button of the named menu item, as a tap ends.
    void release(std::string_view itemName)
    {
        auto* item = dynamic_cast<runtime::Container*>(findOnStage(itemName));
        ASSERT_TRUE(item && item->numChildren() > 0) << itemName;
        runtime::MouseEvent event(runtime::MouseEvents::MOUSE_UP, true, {0, 0}, {0, 0});
        item->childAt(0)->post(event);
    }
    bool pushed(const std::string& key, const std::string& value) const
    {
        for (const auto& request : server.seen("/")) {
            if (request.method == "POST" && nlohmann::json::parse(request.body).value(key, "") == value) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(OverlayWiringTest, AGameStateShowsThePanelAndATapReachesThePublishersStore)
{
    startWiredHost({{"mod", "multi"},
                    {"dso", "notifyGlimmerhall,true"},
                    {"ovr", "notifyDynamic"},
                    {"var", "channelName,Glimmerhall|notifyChannel,notifyGlimmerhall"}});
    ASSERT_TRUE(runUntil([&] { return host->appController && pushed("notifyGlimmerhall", "true"); }));
    ASSERT_TRUE(runUntil([&] { return host->overlays && host->deviceStore; }));
    delays.advance(100);

    gameHost().reportGameState("main_menu");
    ASSERT_TRUE(findOnStage("overlay_notifyDynamic"));
    EXPECT_TRUE(findOnStage("101"));
    release("toggle");
    EXPECT_TRUE(findOnStage("102"));
    EXPECT_TRUE(runUntil([&] { return pushed("notifyGlimmerhall", "false"); }));

    gameHost().reportGameState("playing");
    EXPECT_FALSE(findOnStage("overlay_notifyDynamic"));
}

TEST_F(OverlayWiringTest, WithoutAStoreAStoredCopyOfThePackShowsAndToggles)
{
    const auto stored =
        runtime::zipOf({{"manifest.xml", runtime::manifestXml("")},
                        {"assets.xml", R"(<assets><asset name="notifyDynamic.xml" file="doc.xml"/></assets>)"},
                        {"doc.xml", R"(<promotion><config visibleOn="main_menu">
            <initialMenu type="determinedByVariable" varName="{notifyChannel}" ifTrue="101" ifFalse="102"/></config>
            <menu id="101"/><menu id="102"><item type="button" medium="rect" width="40" height="40" name="storedToggle"
            action="showMenu,101;setVar,{notifyChannel},true"/></menu></promotion>)"}});
    std::filesystem::create_directories(folder / "storage");
    std::ofstream(folder / "storage" / "notifyDynamic.ghm", std::ios::binary)
        .write(reinterpret_cast<const char*>(stored.data()), static_cast<std::streamsize>(stored.size()));

    startWiredHost({{"mod", "multi"}, {"dso", "skip"}, {"ovr", "notifyDynamic"}, {"var", "notifyChannel,channel"}});
    ASSERT_TRUE(runUntil([&] { return host->appController != nullptr; }));
    delays.advance(100);

    gameHost().reportGameState("main_menu");
    // The stored copy's own button: the packaged pack has none of that name.
    ASSERT_TRUE(findOnStage("storedToggle"));
    release("storedToggle");
    EXPECT_TRUE(findOnStage("101"));
    EXPECT_TRUE(server.seen("/").empty());
}

}  // namespace
}  // namespace host::testing
