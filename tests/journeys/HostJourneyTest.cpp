/*
 * Drives the whole app in this process through drive::Driver, with text commands going in and JSON
 * answers coming back. The fixture opens a descriptor on an empty data folder, and its helpers
 * read two kinds of answer: the tree of nodes on the stage and the events reported so far. Some
 * tests put a probe module in Ashgrove's place, whose log lines tell which calls of the bridge
 * reached the game. Time passes by the wait commands, so a test waits before it looks at what a
 * tap has led to.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "drive/Driver.h"
#include "runtime/render/Image.h"

namespace {

namespace fs = std::filesystem;

// Without the variable the path is relative, so the tests then have to be run from the folder that
// holds package.
fs::path packageFolder()
{
    const char* package = std::getenv("GLIMMER_PACKAGE");
    return package ? fs::path(package) : fs::path("package");
}

fs::path testData()
{
    const char* data = std::getenv("GLIMMER_TEST_DATA");
    return data ? fs::path(data) : fs::path("tests/data");
}

/// The whole app on the headless machine, from one of the package's descriptors, with a data folder of its own.
class HostJourney : public ::testing::Test {
protected:
    void open(const std::string& descriptor, bool probeAsAshgrove = false,
              std::vector<std::pair<std::string, std::string>> settings = {})
    {
        // The process id keeps two runs of the suite side by side out of each other's folders.
        data = fs::temp_directory_path() / fmt::format("glimmer-journey-{}-{}", getpid(),
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Starting from an empty folder matters twice: a run that was cut off may have left one
        // under the same process id, and a test that opens the app a second time uses the same
        // path again.
        fs::remove_all(data);
        if (probeAsAshgrove) {
            // A downloaded copy of Ashgrove's module that is the probe: the picker prefers it to the packaged one.
            fs::create_directories(data / "app-storage");
            // The copy has to be in place before Driver::open, and under Ashgrove's file name,
            // since that name is what makes it stand in for the game.
            fs::copy_file(testData() / "bridgeprobe.ghm", data / "app-storage" / "ashgrove.ghm");
        }
        drive::DriveOptions options;
        options.app.descriptor = packageFolder() / "descriptors" / descriptor;
        options.app.dataDir = data;
        options.app.settings = std::move(settings);
        std::string error;
        driver = drive::Driver::open(options, error);
        ASSERT_TRUE(driver) << error;
    }
    void TearDown() override
    {
        // The driver goes first, so that the app is closed before the folder it writes to is
        // deleted.
        driver = nullptr;
        fs::remove_all(data);
    }

    nlohmann::ordered_json run(const std::string& command)
    {
        auto answer = driver->execute(command);
        // An answer that is not ok fails the test but does not stop it, and the answer is still
        // returned for the caller to read.
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
        return answer;
    }
    std::vector<std::string> texts(const nlohmann::ordered_json& events, std::string_view kind)
    {
        std::vector<std::string> found;
        for (const auto& event : events["events"]) {
            // Events of one kind need not all carry a text. The check for the key comes first
            // because a const JSON object must not be indexed by a key it lacks.
            if (event["kind"] == kind && event.contains("text")) {
                found.push_back(event["text"].get<std::string>());
            }
        }
        return found;
    }
    bool hasNode(const nlohmann::ordered_json& tree, std::string_view name, bool reachable)
    {
        for (const auto& node : tree["nodes"]) {
            if (node.value("name", "") == name) {
                // The first node of that name decides. Being reachable means having a hit entry;
                // with reachable false, mere presence in the tree is enough, so a false answer
                // then means that the node is gone altogether and not just covered.
                return !reachable || node.contains("hit");
            }
        }
        return false;
    }
    /// What is alive, with the pointer resting on the frame, so that no button shows its hover state. Texture
    /// bytes are kept apart: they depend on what was drawn last, and may only shrink.
    nlohmann::ordered_json statsWithoutTextures()
    {
        run("move 2 2");
        auto stats = run("stats");
        // The next call overwrites this member, so a caller that wants to compare two readings has
        // to copy the first one.
        textureBytes = stats["textureBytes"].get<double>();
        stats.erase("textureBytes");
        stats.erase("pooledBytes");
        stats.erase("halfSizeBytes");
        return stats;
    }
    double textureBytes = 0;

    fs::path data;
    std::unique_ptr<drive::Driver> driver;
};

TEST_F(HostJourney, ThePlayersBuildShowsThePickerAndNeverReachesTheNetwork)
{
    open("player.xml");
    run("wait 2");
    const auto tree = run("tree");
    for (const auto* button : {"btn_loadgame_ashgrove", "btn_loadgame_fernhollow", "btn_loadgame_briarstone",
                               "btn_moregames", "btn_quit", "txt_playerName"}) {
        EXPECT_TRUE(hasNode(tree, button, true)) << button << " can be tapped";
    }
    run("tap btn_moregames");
    run("wait 1");
    EXPECT_TRUE(hasNode(run("tree"), "moreGamesPage", true)) << "the packaged more-games picture";
    run("key back");
    EXPECT_FALSE(hasNode(run("tree"), "moreGamesPage", false));
    const auto events = run("events");
    // These are the first events the test reads, so they reach from the start of the app to the
    // closing of the more-games page.
    for (const auto& event : events["events"]) {
        EXPECT_NE(event["kind"], "http") << "the player's build makes no request: " << event.dump();
    }
}

TEST_F(HostJourney, AGameChosenInThePickerUsesTheWholeBridgeAndLeavesNothingBehind)
{
    open("player.xml", true);
    run("wait 2");
    run("shot " + (data / "before.png").string());
    // Both readings are taken at the picker, right after a shot, so that the game's visit is the
    // main thing between them. Anything the game left alive shows up as a difference.
    const auto before = statsWithoutTextures();
    const double texturesBefore = textureBytes;
    // This answer is dropped on purpose: reading the events here keeps those of the picker out of
    // the list checked after the game has started.
    run("events");

    run("tap btn_loadgame_ashgrove");
    run("wait 4");
    const auto played = run("events");
    const auto logs = texts(played, "log");
    const auto has = [](const std::vector<std::string>& lines, std::string_view line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    for (const auto* line : {"API log:heard:zkwContainerReady", "API log:heard:zkwSetPlatform", "API log:probe log",
                             "API log:heard:zkwGamePausing", "API log:heard:zkwGameResumed",
                             "API log:entry:getFilePath=levels/probe.xml", "API log:entry:coinsGetUsername=Guest"}) {
        EXPECT_TRUE(has(logs, line)) << line;
    }
    // A context without more games shows its more-games page for a store page; the game hears it open.
    EXPECT_TRUE(has(logs, "API log:heard:zkwMoreGamesShowing"));
    // The whole list is compared, so a state that is missing, repeated or out of order fails here.
    EXPECT_EQ(texts(played, "state"), (std::vector<std::string>{"more_games", "main_menu", "level_select", "playing",
                                                                "level_end", "game_end"}));
    EXPECT_FALSE(hasNode(run("tree"), "btn_loadgame_ashgrove", false)) << "the picker is off the stage";

    run("deactivate");
    run("activate");
    run("wait 1");
    const auto resumed = texts(run("events"), "log");
    EXPECT_TRUE(has(resumed, "API log:heard:zkwGamePausing"));
    EXPECT_TRUE(has(resumed, "API log:heard:zkwGameResumed"));

    run("key back");
    EXPECT_TRUE(has(texts(run("events"), "log"), "API log:heard:zkwMoreGamesDismissed"))
        << "the back key closes the more-games page first";
    // The probe asks to quit from inside its own handler of the back key.
    run("key back");
    run("wait 1");
    const auto quit = texts(run("events"), "log");
    EXPECT_TRUE(has(quit, "API log:quitting from its own handler"));
    EXPECT_TRUE(has(quit, "API log:heard:zkwGameQuitting"));
    EXPECT_TRUE(hasNode(run("tree"), "btn_loadgame_ashgrove", true)) << "back to the picker";
    run("shot " + (data / "after.png").string());
    EXPECT_EQ(statsWithoutTextures(), before);
    EXPECT_LE(textureBytes, texturesBefore);
}

TEST_F(HostJourney, NoFrameFlashesWhiteBeforeThePickerOrBetweenTheSplashAndTheGame)
{
    open("player.xml");
    // A point low in the middle of the frame, which the splash's picture leaves free, after some time.
    const auto centre = [this](double seconds) {
        run(fmt::format("wait {}", seconds));
        // Opening without the probe deletes the data folder and does not make it again, so the
        // shot needs it created first.
        fs::create_directories(data);
        const fs::path file = data / "frame.png";
        run("shot " + file.string());
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        const auto frame = runtime::decodeImage(bytes);
        // The sampled point is halfway across and four rows up from the bottom edge.
        return frame ? frame->at(frame->width() / 2, frame->height() - 4) : runtime::Rgba{};
    };
    const runtime::Rgba early = centre(0.1);
    // The player's build's background is 0x120C08; drawing may be off by a few steps.
    EXPECT_LE(std::max({early.r, early.g, early.b}), 0x20) << "the stage before the picker has loaded";
    run("wait 2");
    run("tap btn_loadgame_ashgrove");
    // The 30 shots that follow are a sixtieth of a second apart, so they cover about 2.9 to 3.4
    // seconds after the tap, where the splash gives way to the game.
    run("wait 2.9");
    for (int frame = 0; frame < 30; ++frame) {
        const runtime::Rgba seen = centre(1.0 / 60);
        EXPECT_FALSE(seen.r == 255 && seen.g == 255 && seen.b == 255) << "frame " << frame << " after the splash";
    }
}

TEST_F(HostJourney, TheSingleGameBuildWithoutItsGameLeavesWithAMessageAndThePickersQuitLeaves)
{
    open("player.xml", false, {{"mod", "single"}});
    run("wait 5");
    const auto events = run("events");
    bool exited = false;
    for (const auto& event : events["events"]) {
        exited = exited || event["kind"] == "exit";
    }
    EXPECT_TRUE(exited) << "a single-game build whose game does not load never stays on a dead screen";
    const auto logs = texts(events, "log");
    // The message is searched for inside the line, as the log text around it may differ, unlike
    // the probe's lines, which are compared whole.
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const std::string& line) {
        return line.find("could not load game") != std::string::npos;
    }));

    // The second half opens a fresh app without the single-game setting, so the exit found below
    // can only come from the picker's quit button.
    open("player.xml");
    run("wait 2");
    run("tap btn_quit");
    bool quit = false;
    const auto after = run("events");
    for (const auto& event : after["events"]) {
        quit = quit || event["kind"] == "exit";
    }
    EXPECT_TRUE(quit) << after.dump();
}

TEST_F(HostJourney, TapToResumeHoldsTheGameUntilTheTap)
{
    open("player.xml", true, {{"tap", "true"}});
    run("wait 2");
    run("tap btn_loadgame_ashgrove");
    run("wait 4");
    // Starting the game already logs zkwGameResumed. Those events are read away here, or the count
    // of zero below would fail.
    run("events");
    run("deactivate");
    run("activate");
    run("wait 1");
    EXPECT_TRUE(hasNode(run("tree"), "tapToResume", true));
    auto logs = texts(run("events"), "log");
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "API log:heard:zkwGameResumed"), 0);
    // The tap goes to a point on the stage and not to a named node. Exactly one resume must follow
    // it, and the tapToResume node must leave the tree.
    run("tap 512 300");
    logs = texts(run("events"), "log");
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "API log:heard:zkwGameResumed"), 1);
    EXPECT_FALSE(hasNode(run("tree"), "tapToResume", false));
}

TEST_F(HostJourney, TheDesktopsTestMessageOfAGameDoesNotOutliveIt)
{
    open("desktop.xml", true);
    run("wait 2");
    run("tap btn_loadgame_ashgrove");
    run("wait 4");
    // The message has to be there first, or its absence at the end would prove nothing.
    ASSERT_TRUE(hasNode(run("tree"), "overlay_message", false)) << "the probe's achievement shows a test message";
    // The probe may have a page of its own to close before it quits, so back is pressed up to
    // three times, stopping as soon as the picker can be tapped.
    for (int tries = 0; tries < 3 && !hasNode(run("tree"), "btn_loadgame_ashgrove", true); ++tries) {
        run("key back");
        run("wait 1");
    }
    // Both checks read the same tree, so they speak of one moment: the picker is back and the
    // message is gone.
    const auto picker = run("tree");
    EXPECT_TRUE(hasNode(picker, "btn_loadgame_ashgrove", true)) << "back at the picker";
    EXPECT_FALSE(hasNode(picker, "overlay_message", false));
}

TEST_F(HostJourney, TheDesktopBuildRunsTheDesktopContextWithItsConsole)
{
    open("desktop.xml");
    run("wait 2");
    const auto events = run("events");
    bool announced = false;
    for (const auto& event : events["events"]) {
        // The kind is tested first, since events of other kinds need not have a call or args to
        // index.
        if (event["kind"] == "extension" && event["call"] == "logDebug" && event["args"][1] == "Desktop Context") {
            announced = true;
        }
    }
    EXPECT_TRUE(announced);
    EXPECT_TRUE(hasNode(run("tree"), "btn_loadgame_fernhollow", true));
}

}  // namespace
