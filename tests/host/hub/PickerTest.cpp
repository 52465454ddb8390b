/*
 * Drives the multi-game hub through its picker: taps on named buttons, the splash, the load of a
 * probe game and the ways back. startPicker brings the host up and moves the manual clock until a
 * picker exists; the tests then find nodes below the picker by name and click them. Delayed work
 * runs when a test advances the clock, so the place of each advance decides what has happened by
 * the time the expectations are read. Results are read from the hub, the stage, the module loads,
 * the recording platform and the stores.
 */
#include "HubFixture.h"

#include "bridge/BridgeWords.h"
#include "host/hub/MultiAppController.h"
#include "runtime/input/FocusEvent.h"
#include "runtime/input/StageEvents.h"

namespace host::testing {
namespace {

class PickerTest : public HubFixture {
protected:
    void startPicker(std::vector<std::pair<std::string, std::string>> settings = {})
    {
        // Cleared before the start because the fixture makes each probe from this script when a
        // game loads.
        script.exerciseOn.clear();
        settings.emplace_back("dbg", "logcat");
        settings.emplace_back("mod", "multi");
        startHost(settings);
        // The hub exists after 1000 and its picker is asked for 500 later, so 1500 covers both
        // waits. The step of zero then runs the load queued at that moment, without moving the
        // clock.
        delays.advance(1500);
        delays.advance(0);
        ASSERT_NE(multi().picker(), nullptr);
    }
    // Valid once delayed start-up has made the hub, and only with "mod" set to "multi": the cast
    // to a reference throws for another kind of controller.
    MultiAppController& multi() { return dynamic_cast<MultiAppController&>(hub()); }
    // Searches below the picker, not the whole stage. The name must be one that pickerModule
    // makes, as a reference is returned whatever the expectation finds.
    runtime::DisplayObject& named(std::string_view name)
    {
        auto* found = find(*multi().picker(), name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    /// Taps the load button and runs the splash and the load.
    void playProbe()
    {
        click(named("btn_loadgame_probe"));
        // The first zero step brings in the splash, 3000 sees it out, and the last zero step
        // delivers the game's own module.
        delays.advance(0);
        delays.advance(3000);
        delays.advance(0);
    }
    runtime::StageStats stats() const { return stage->stats(); }
};

TEST_F(PickerTest, AGameRunsInPlaceOfThePickerAndLeavesNothingBehind)
{
    startPicker();
    // Taken with the picker idle, as the measure for the same state after the game: equal counts
    // mean that the game's nodes and listeners are gone, the extra layer included.
    const auto before = stats();
    EXPECT_EQ(multi().pickerLoader()->parent(), stage.get());
    click(named("btn_loadgame_probe"));
    EXPECT_EQ(multi().pickerLoader()->parent(), nullptr) << "the picker leaves once the splash is up";
    EXPECT_NE(findOnStage("splashBackground"), nullptr) << "the splash is up before the picker goes";
    delays.advance(0);
    EXPECT_NE(findOnStage("splash"), nullptr);
    delays.advance(3000);
    delays.advance(0);
    ASSERT_NE(probe(), nullptr);
    EXPECT_EQ(gameHost().state(), GameWrapper::State::Hosted);
    // The game puts a layer of its own on the stage, which the unload must take away.
    stage->addChild(runtime::make<runtime::Sprite>());

    probe()->bridgeClass()->getInstance().requestQuit();
    EXPECT_EQ(multi().pickerLoader()->parent(), stage.get()) << "a quit returns to the picker";
    EXPECT_EQ(platform.exits, 0);
    // The picker is back before this step, but the game is let go in deferred work. lastProbe is
    // weak, so a null probe means that no owner is left.
    delays.advance(0);
    EXPECT_EQ(probe(), nullptr);
    const auto after = stats();
    EXPECT_EQ(after.nodes, before.nodes);
    EXPECT_EQ(after.listeners, before.listeners);

    playProbe();
    EXPECT_EQ(probeLoads, 2) << "each game chosen is loaded afresh, after the splash again";
    EXPECT_EQ(std::count(modules.loads.begin(), modules.loads.end(), "zkSplashAnim"), 2);
}

TEST_F(PickerTest, TheBackKeyOfTheMultiGameHub)
{
    startPicker();
    // pressBack copies the event's defaultPrevented into backStopped, so false means that the hub
    // left the key alone.
    pressBack();
    EXPECT_FALSE(backStopped) << "with the picker shown the key is the system's";

    click(named("btn_loadgame_probe"));
    pressBack();
    EXPECT_TRUE(backStopped) << "during the splash of a picked game the key returns to the picker";
    EXPECT_EQ(multi().pickerLoader()->parent(), stage.get());
    // Well past the 3000 that a splash takes, so a load still pending from the abandoned choice
    // would show itself here.
    delays.advance(5000);
    EXPECT_EQ(probe(), nullptr) << "and no game loads later";

    playProbe();
    ASSERT_NE(probe(), nullptr);
    pressBack();
    EXPECT_TRUE(backStopped) << "a game that leaves the key to the host is ended";
    EXPECT_EQ(multi().pickerLoader()->parent(), stage.get());
    EXPECT_EQ(gameHost().state(), GameWrapper::State::Idle);
}

TEST_F(PickerTest, AGameThatCannotLoadReturnsToThePicker)
{
    startPicker();
    // The fixture registers no module called "missing", so the splash runs its course and the load
    // after it fails. That must end the game alone and not the app, hence no exits.
    click(named("btn_loadgame_missing"));
    delays.advance(0);
    delays.advance(3000);
    delays.advance(0);
    EXPECT_EQ(multi().pickerLoader()->parent(), stage.get());
    EXPECT_EQ(platform.exits, 0);
    EXPECT_EQ(gameHost().state(), GameWrapper::State::Idle);
}

TEST_F(PickerTest, ADownloadedGameThatDoesNotLoadGivesWayToThePackagedOne)
{
    // The folder is made here because writeDescriptor, which also makes it, runs later, inside
    // startPicker.
    std::filesystem::create_directories(folder / "storage");
    std::ofstream(folder / "storage" / "probe.ghm") << "not a module";
    // With "spl" false there is no 3000 to wait out. The two zero steps leave room for two loads
    // in turn: the stored file, which fails, and then the packaged module.
    startPicker({{"spl", "false"}});
    click(named("btn_loadgame_probe"));
    delays.advance(0);
    delays.advance(0);
    EXPECT_EQ(modules.loads.back(), "probe");
    ASSERT_NE(probe(), nullptr);
    EXPECT_EQ(gameHost().state(), GameWrapper::State::Hosted);
}

TEST_F(PickerTest, ADownloadedPickerThatShowsNothingGivesWayToThePackagedOne)
{
    std::filesystem::create_directories(folder / "storage");
    const auto stored = folder / "storage" / "combopicker.ghm";
    std::ofstream(stored) << "opens, but names no root";
    // Registered under the full path of the stored file, so that this load itself works and its
    // empty content is what fails. In the test before, the file cannot be loaded at all.
    modules.modules[stored.string()] = [] { return ModuleContent{}; };
    startPicker();
    // startPicker has already asserted that a picker exists; the last name loaded shows that it
    // came from the package.
    EXPECT_EQ(modules.loads.back(), "combopicker");
    EXPECT_EQ(platform.exits, 0);
}

TEST_F(PickerTest, PagesButtonsAndMalformedNames)
{
    std::vector<std::pair<std::string, int>> lines;
    startPicker();
    EXPECT_EQ(multi().currentPage()->name(), "page_1");
    // Hooked in after start-up, so lines holds only what the clicks below report.
    multi().log = [&](const std::string& text, int level) { lines.emplace_back(text, level); };
    click(named("btn_showpage_2"));
    EXPECT_EQ(multi().currentPage()->name(), "page_2");
    EXPECT_FALSE(named("page_1").visible());
    // What follows the button's type is the app id, dots included. This test packages no list of
    // links, so there is no URL to find for it.
    click(named("btn_openapppurchasepage_com.glimmerhall.ashgrove"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().first,
              "Unable to determine link URL when trying to open app purchase page for: com.glimmerhall.ashgrove");
    click(named("btn_showpage_1"));
    EXPECT_EQ(multi().currentPage()->name(), "page_1");

    click(named("btn_moregames_ignored"));
    EXPECT_TRUE(multi().showingMoreGames());
    pressBack();
    EXPECT_FALSE(multi().showingMoreGames());

    click(named("btn_quit"));
    EXPECT_EQ(platform.exits, 1);
}

TEST_F(PickerTest, MalformedNamesAreReportedAndLeftUnbound)
{
    std::vector<std::pair<std::string, int>> lines;
    script.exerciseOn.clear();
    startHost({{"mod", "multi"}});
    // Start-up is done in two parts here, not by startPicker. The hub must exist before its log
    // can be replaced, and the log must be replaced before the picker loads at 1500, since the
    // names are reported while its buttons are bound.
    delays.advance(1000);
    multi().log = [&](const std::string& text, int level) { lines.emplace_back(text, level); };
    delays.advance(500);
    delays.advance(0);
    const auto said = [&](std::string_view line) {
        return std::any_of(lines.begin(), lines.end(), [&](const auto& each) { return each.first == line; });
    };
    EXPECT_TRUE(said("Error: btn_showpage is btn of type showpage but does not have a page number.  Format should be "
                     "btn_showpage_[pageNum]"));
    EXPECT_TRUE(said("Error: btn is a btn type but does not have additional parameters"));
    EXPECT_FALSE(named("btn_showpage").hasListener(runtime::MouseEvents::CLICK));
}

TEST_F(PickerTest, ThePlayersNameAndTheHiddenDeviceIdField)
{
    startPicker();
    auto& field = dynamic_cast<runtime::TextField&>(named("txt_playerName"));
    auto& device = dynamic_cast<runtime::TextField&>(named("txt_deviceId"));
    EXPECT_EQ(field.text(), "Welcome Player");
    EXPECT_EQ(stores.values["sel_name/name"], "Player");
    EXPECT_FALSE(device.visible());
    EXPECT_EQ(device.text(), "device-1234abcd");

    field.post(runtime::FocusEvents::FOCUS_IN);
    EXPECT_EQ(field.text(), "Player");
    field.typeText("Ana");
    EXPECT_EQ(field.text(), "Ana") << "a name typed on entering the field takes the place of the old one";
    // The phrase is the build value hiddenModePhrase, which startHost writes in lower case. The
    // device id was in its field from the start; the phrase only shows or hides that field.
    field.setText("QAZ.KOL58");
    field.post(runtime::TextEvents::CHANGE);
    EXPECT_TRUE(device.visible()) << "the phrase works in any letter case";
    field.setText("QAZ.KOL59");
    field.post(runtime::TextEvents::CHANGE);
    EXPECT_FALSE(device.visible());

    // An empty field falls back to "Player": neither "Ana" nor the phrases entered meanwhile
    // became the name.
    field.setText("");
    field.post(runtime::FocusEvents::FOCUS_OUT);
    EXPECT_EQ(field.text(), "Welcome Player");
    field.setText("Wren");
    field.post(runtime::FocusEvents::FOCUS_OUT);
    EXPECT_EQ(stores.values["sel_name/name"], "Wren");
    EXPECT_EQ(field.text(), "Welcome Wren");
}

TEST_F(PickerTest, ANameTheDiskWillNotTakeIsToldAsAProblemAndPlayGoesOn)
{
    // Set before the start, because the default name is stored as the picker comes up and has to
    // be refused too.
    stores.refusal = "the disk is full";
    startPicker();
    const std::string told = "The player's name could not be saved: the disk is full";
    ASSERT_FALSE(platform.problems.empty()) << "the default name, stored at start";
    EXPECT_EQ(platform.problems.back(), told);
    // Emptied so that the comparison below sees exactly one report, that of the new name.
    platform.problems.clear();
    auto& field = dynamic_cast<runtime::TextField&>(named("txt_playerName"));
    field.post(runtime::FocusEvents::FOCUS_IN);
    field.setText("Wren");
    field.post(runtime::FocusEvents::FOCUS_OUT);
    EXPECT_EQ(platform.problems, std::vector<std::string>{told});
    EXPECT_EQ(field.text(), "Welcome Wren") << "the name is used for the run all the same";
}

}  // namespace
}  // namespace host::testing
