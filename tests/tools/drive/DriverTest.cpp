/*
 * Drives a small app of the test's own through text commands such as "tap play" and checks the
 * JSON answers. What the app does comes back as events: sounds, links, requests, extension calls,
 * errors and its exit, next to the log lines the app writes itself. Reading the events empties the
 * queue, so tests first read once to drop what the app reported while starting. Every test gets a
 * fresh driver and a scratch folder from the fixture, and time moves by the driver's virtual
 * clock.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "drive/Driver.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundGroup.h"
#include "runtime/audio/ToneOgg.h"
#include "runtime/display/Sprite.h"
#include "runtime/extensions/ExtensionBridge.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/input/StageEvents.h"
#include "runtime/input/TextEvent.h"
#include "runtime/net/LinkOpener.h"
#include "runtime/net/Network.h"
#include "runtime/render/Image.h"
#include "runtime/storage/FileReader.h"
#include "runtime/storage/PackagedFiles.h"
#include "runtime/text/FontLibrary.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Timers.h"

namespace drive {
namespace {

using runtime::make;
using runtime::Ref;
using runtime::Sprite;

/// A small app of the test's own: buttons that play a sound, open a link or break, a button hidden under a lid,
/// a hidden one, one that counts double taps, and a timer that reports after two seconds.
class DemoRoot : public runtime::Container {
public:
    // The bridge gets the ids it may answer for and the machine's extensions; an id missing from
    // the first list is what the "identity" button tries as its second call.
    explicit DemoRoot(app::AppSetup& setup)
        : setup_(setup), sounds_(setup.sound), timers_(setup.scheduler),
          extensions_({"com.ombra.tovid"}, {&setup.machine.extensions()})
    {
        // Through this observer a call becomes an "extension" event, which the test expects ahead
        // of the log line built from the call's answer.
        extensions_.setCallObserver(setup.recordExtensionCall);
    }

    // Places the buttons where the tests tap by coordinates as well as by name: 120 120 must lie
    // on "play", 450 130 on "link" and 750 330 on "twice". Moving a button means changing those
    // tests too.
    void created() override
    {
        // Three seconds is long enough to be still playing right after a tap, when stats must
        // count one sound, and over after "wait 5", when they must count none.
        const auto bytes = testing_audio::toneOggMs(3000);
        chime_ = sounds_.load("chime", bytes);
        button("play", 100, 100, 0x2040C0).listen(runtime::MouseEvents::CLICK, this, [this] { chime_->play(); });
        button("link", 400, 100, 0x20A040).listen(runtime::MouseEvents::CLICK, this, [this] {
            setup_.machine.links().open("https://example.com/more");
        });
        // The exception leaves the handler on purpose: the driver has to turn it into an "error"
        // event and keep answering.
        button("broken", 700, 100, 0xC02020).listen(runtime::MouseEvents::CLICK, this, [] {
            throw std::runtime_error("the broken button");
        });
        button("covered", 100, 300, 0x808080).setSymbol("grey_box");
        auto label =
            make<runtime::TextField>(std::make_shared<runtime::FontLibrary>(setup_.machine.paths().package / "fonts"));
        label->setName("label");
        label->setText("Play now");
        label->setPosition(100, 200);
        addChild(label);
        // Added after "covered", so it is drawn over it. Scaled, it measures 180 by 96 and spans
        // 90 to 270 across and 290 to 386 down, which hides all of "covered" (100 to 250, 300 to
        // 380).
        button("lid", 90, 290, 0x404040).setScale(1.2);
        button("hidden", 400, 300, 0xFFFF00).setVisible(false);
        // Listens for both kinds of click, so the log shows whether two taps were taken as two
        // singles or as a double.
        auto& twice = button("twice", 700, 300, 0x00C0C0);
        twice.setDoubleClickEnabled(true);
        twice.listen(runtime::MouseEvents::DOUBLE_CLICK, this, [this] { say("double"); });
        twice.listen(runtime::MouseEvents::CLICK, this, [this] { say("single"); });
        button("identity", 100, 450, 0x404080).listen(runtime::MouseEvents::CLICK, this, [this] {
            say("device " + extensions_.find("com.ombra.tovid").call("getTovid").get<std::string>());
            // This id is not in the bridge's list. The test expects two events from the whole tap,
            // so this call must neither be recorded nor throw.
            extensions_.find("com.talvik.wrappertools").call("logDebug", {"Tag", "unlisted"});
        });
        button("quit", 700, 450, 0x000000).listen(runtime::MouseEvents::CLICK, this, [this] { setup_.runner.quit(3); });
        button("fetch", 400, 450, 0x8040C0).listen(runtime::MouseEvents::CLICK, this, [this] {
            // Without a services address this is just "/greeting", so only a driver opened with
            // one can make use of the button.
            const auto address = setup_.options.services.value_or("") + "/greeting";
            // The answer comes after this handler has returned, so the handle is kept in a member;
            // another tap replaces it.
            request_ =
                setup_.network.http().send(runtime::HttpRequest::get(address), [this](runtime::HttpResult& result) {
                    say("fetched " + std::to_string(result.response.status) + " " + result.response.body);
                });
        });
        // The blanks in the name matter: "tap read a file" shows that a name is the whole rest of
        // the command.
        button("read a file", 870, 100, 0x806020).listen(runtime::MouseEvents::CLICK, this, [this] {
            readFirstPackagedFont();
        });

        // Falls between the two waits of the clock test: 1.9 seconds stay silent, 0.2 more reach
        // 2.1 and fire it. Until then it is the one timer that stats count.
        timer_ = timers_.after(2000, [this] { say("two seconds"); });
        auto& stage = *setup_.stage.self<runtime::Stage>();
        stage.listen<runtime::KeyboardEvent>(
            runtime::KeyboardEvents::KEY_DOWN, this,
            [this](runtime::KeyboardEvent& key) { say(key.key() == runtime::Key::Back ? "back" : "other key"); });
        stage.listen<runtime::TextEvent>(runtime::TextEvents::TEXT_INPUT, this,
                                         [this](runtime::TextEvent& text) { say("typed " + text.text()); });
        stage.listen(runtime::StageEvents::DEACTIVATE, this, [this] { say("deactivated"); });
        stage.listen(runtime::StageEvents::ACTIVATE, this, [this] { say("activated"); });
        // Makes the seed visible in the output, so runs with different seeds can be told apart. It
        // is also why a new driver has a log line waiting before any command.
        say("seeded " + std::to_string(setup_.random.between(0, 1000000)));
    }

private:
    // Adds a filled 150 by 80 rectangle with its top left corner at (x, y). The returned reference
    // outlives the local Ref because the sprite is now a child of the root.
    Sprite& button(const std::string& name, double x, double y, std::uint32_t colour)
    {
        auto sprite = make<Sprite>();
        sprite->setName(name);
        sprite->graphics().beginFill(colour);
        sprite->graphics().drawRect(0, 0, 150, 80);
        sprite->setPosition(x, y);
        addChild(sprite);
        return *sprite;
    }

    /// Reads the first font file of the package through the app's reader and reports its name and size.
    void readFirstPackagedFont()
    {
        const runtime::PackagedFiles package(setup_.machine.paths().package);
        const auto fonts = package.list("fonts");
        if (fonts.empty()) {
            say("no packaged font");
            return;
        }
        // A copy, since `fonts` ends with this function while the callback may run later; the
        // lambda takes its own copy for the same reason.
        const std::string path = fonts.front();
        read_ = setup_.files.read(package, path, runtime::FileFolder::DEFAULT_READ_LIMIT,
                                  [this, path](runtime::Result<runtime::Bytes> bytes) {
                                      say(bytes ? "read " + path + " " + std::to_string(bytes->size())
                                                : "read failed: " + bytes.error());
                                  });
        // Logged after the read is requested, yet the test expects it as the first line, so the
        // callback must not run inside the read call.
        say("asked for " + path);
    }

    void say(const std::string& text) { setup_.machine.report(runtime::OutputEvent::text("log", text)); }

    app::AppSetup& setup_;
    // Members are destroyed from last to first: the sound goes before the group that loaded it,
    // and the timer handle before the timers that gave it out. Keep that order when adding
    // members.
    runtime::SoundGroup sounds_;
    runtime::Timers timers_;
    runtime::TimerHandle timer_;
    runtime::HttpHandle request_;
    runtime::ReadHandle read_;
    runtime::ExtensionBridge extensions_;
    Ref<runtime::Sound> chime_;
};

// The process id in the folder name keeps test programs that run side by side out of each other's
// files. Within one process the tests run in turn and each removes the folder at its end.
struct DriverFixture : ::testing::Test {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("drive-test-" + std::to_string(getpid()));
    std::unique_ptr<Driver> driver;

    void SetUp() override
    {
        std::filesystem::create_directories(folder);
        // Written before the driver is opened, because the options name this file as the app's
        // descriptor.
        std::ofstream(folder / "descriptor.xml") << "<application/>\n";
        driver = openDriver(7);
        ASSERT_TRUE(driver);
    }
    void TearDown() override
    {
        // The driver goes before the folder that holds its descriptor. Tests may have reset it
        // already, which makes this a no-op.
        driver.reset();
        std::filesystem::remove_all(folder);
    }

    std::unique_ptr<Driver> openDriver(std::uint64_t seed, std::optional<std::string> services = std::nullopt)
    {
        DriveOptions options;
        options.seed = seed;
        options.app.services = services;
        options.app.descriptor = folder / "descriptor.xml";
        std::string error;
        auto opened = Driver::open(options, error, [](app::AppSetup& setup) { return make<DemoRoot>(setup); });
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void.
        // On failure the caller gets a null pointer and has to check it.
        EXPECT_TRUE(opened) << error;
        return opened;
    }

    // Needs a live driver, so it must not be called once a test has reset it.
    nlohmann::ordered_json run(const std::string& command) { return driver->execute(command); }

    /// The texts of the log events since the last call.
    std::vector<std::string> logs()
    {
        std::vector<std::string> texts;
        // Held in a local because the loop walks a part of it, and a temporary would be gone by
        // then. Events of other kinds are taken off the queue here too and are lost to the test.
        const auto answer = run("events");
        for (const auto& event : answer["events"]) {
            if (event["kind"] == "log") {
                texts.push_back(event["text"]);
            }
        }
        return texts;
    }

    // Gives the first node of that name, or null. The pointer leads into `tree`, so the tree must
    // be kept in a variable for as long as the pointer is used.
    const nlohmann::ordered_json* node(const nlohmann::ordered_json& tree, const std::string& name)
    {
        for (const auto& each : tree["nodes"]) {
            if (each.value("name", "") == name) {
                return &each;
            }
        }
        return nullptr;
    }
};

TEST_F(DriverFixture, TreeShowsVisibleNodesInDrawingOrderWithPointsThatReallyTap)
{
    const auto tree = run("tree");
    ASSERT_TRUE(tree["ok"]);
    EXPECT_EQ(tree["nodes"][0]["class"], "Stage");
    EXPECT_EQ(tree["nodes"][0]["box"], nlohmann::ordered_json({0.0, 0.0, 1024.0, 600.0}));
    const auto* play = node(tree, "play");
    ASSERT_TRUE(play);
    EXPECT_EQ((*play)["class"], "Sprite");
    // The stage holds the root and the root holds the button, which puts it two levels down.
    EXPECT_EQ((*play)["depth"], 2);
    EXPECT_EQ((*play)["box"], nlohmann::ordered_json({100.0, 100.0, 150.0, 80.0}));
    ASSERT_TRUE(play->contains("hit"));
    const double hitX = (*play)["hit"][0];
    // Half open: the button starts at 100 and is 150 wide, so 250 is the first x beside it.
    EXPECT_TRUE(hitX >= 100 && hitX < 250);
    EXPECT_FALSE(node(tree, "hidden"));
    ASSERT_TRUE(node(tree, "covered"));
    // A covered node is still listed, but gets no point to tap, since the lid would take the tap.
    EXPECT_FALSE(node(tree, "covered")->contains("hit"));
    EXPECT_EQ((*node(tree, "covered"))["symbol"], "grey_box");
    ASSERT_TRUE(node(tree, "label"));
    EXPECT_EQ((*node(tree, "label"))["class"], "TextField");
    EXPECT_EQ((*node(tree, "label"))["text"], "Play now");
    EXPECT_FALSE(play->contains("text"));
}

TEST_F(DriverFixture, TapsGoThroughTheRealInputPath)
{
    logs();
    EXPECT_TRUE(run("tap play")["ok"]);
    EXPECT_TRUE(run("tap  \tplay \t")["ok"]) << "blanks around a name are no part of it";
    EXPECT_TRUE(run("tap 450 130")["ok"]);
    const auto covered = run("tap covered");
    EXPECT_FALSE(covered["ok"]);
    EXPECT_NE(covered["error"].get<std::string>().find("covered"), std::string::npos);
    EXPECT_FALSE(run("tap nobody")["ok"]);
    // One number is neither a point nor the name of a node.
    EXPECT_FALSE(run("tap 1")["ok"]);
    const auto events = run("events")["events"];
    // Two chimes and one link: the three refused taps must leave no event behind.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].dump(), R"({"kind":"sound","name":"chime"})");
    EXPECT_EQ(events[1].dump(), R"({"kind":"sound","name":"chime"})");
    EXPECT_EQ(events[2].dump(), R"({"kind":"url","text":"https://example.com/more"})");
}

TEST_F(DriverFixture, ThePointerGoesStepByStepAndAPressLedAwayIsNoClick)
{
    run("events");
    // The press lands on "play"; the release at 600 550 is below the last row of buttons, which
    // ends at 530.
    for (const auto* command : {"press 120 120", "move 300 300", "move 600 550", "release 600 550"}) {
        EXPECT_TRUE(run(command)["ok"]) << command;
    }
    EXPECT_TRUE(run("events")["events"].empty()) << "the press on play was released elsewhere";
    run("press 120 120");
    // One pixel further is still on "play", so press and release make a click.
    run("release 121 121");
    const auto events = run("events")["events"];
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["kind"], "sound");
    // No point, half a point, a word for a number, and one number too many.
    for (const auto* bad : {"press", "move 1", "release 1 y", "press 1 2 3"}) {
        EXPECT_FALSE(run(bad)["ok"]) << bad;
    }
}

TEST_F(DriverFixture, ExtensionCallsAreRecordedAndOnlyListedOnesAnswer)
{
    run("events");
    run("tap identity");
    const auto events = run("events")["events"];
    ASSERT_EQ(events.size(), 2u) << events.dump();
    EXPECT_EQ(events[0].dump(), R"({"kind":"extension","id":"com.ombra.tovid","call":"getTovid","args":[]})");
    EXPECT_EQ(events[1].dump(), R"({"kind":"log","text":"device headless"})");
}

TEST_F(DriverFixture, TwoTapsNeverMakeADoubleTap)
{
    logs();
    run("tap twice");
    run("tap twice");
    EXPECT_EQ(logs(), (std::vector<std::string>{"single", "single"}));
    run("doubletap 750 330");
    const auto afterDouble = logs();
    // Looks for "double" anywhere in the log, as the same gesture may also report single clicks.
    EXPECT_NE(std::find(afterDouble.begin(), afterDouble.end(), "double"), afterDouble.end());
}

TEST_F(DriverFixture, WaitRunsTheAppByTheVirtualClock)
{
    logs();
    EXPECT_TRUE(run("wait 1.9")["ok"]);
    EXPECT_TRUE(logs().empty());
    EXPECT_TRUE(run("wait 0.2")["ok"]);
    EXPECT_EQ(logs(), std::vector<std::string>{"two seconds"});
    EXPECT_FALSE(run("wait")["ok"]);
    EXPECT_FALSE(run("wait -1")["ok"]);
}

TEST_F(DriverFixture, KeysTextAndLeavingTheFrontReachTheApp)
{
    logs();
    // The typed text has a blank and letters outside ASCII, and must arrive whole.
    for (const auto* command : {"key back", "type héllo wörld", "deactivate", "activate"}) {
        EXPECT_TRUE(run(command)["ok"]) << command;
    }
    EXPECT_FALSE(run("key escape")["ok"]);
    EXPECT_EQ(logs(), (std::vector<std::string>{"back", "typed héllo wörld", "deactivated", "activated"}));
}

TEST_F(DriverFixture, ErrorsThatEscapeHandlersAreEvents)
{
    run("events");
    run("tap broken");
    const auto events = run("events")["events"];
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["kind"], "error");
    EXPECT_NE(events[0]["text"].get<std::string>().find("the broken button"), std::string::npos);
    // The driver must still answer after an app error.
    EXPECT_TRUE(run("tree")["ok"]);
}

TEST_F(DriverFixture, ARequestInFlightFinishesWithinTheNextWait)
{
    httplib::Server server;
    server.Get("/greeting", [](const httplib::Request&, httplib::Response& reply) {
        // Slower than a turn of the loop, quicker than the second of real time that a wait grants.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        reply.set_content("hello", "text/plain");
    });
    // Bound before the driver opens, because the system picks the port and the driver needs it in
    // its services address.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    // Replaces the fixture's driver with one that knows the server; the new app logs its start
    // again, hence the logs() call that follows.
    driver = openDriver(7, "http://127.0.0.1:" + std::to_string(port));
    logs();
    run("tap fetch");
    const double before = driver->machine().clock().nowMs();
    run("wait 0");
    // "wait 0" leaves the virtual clock where it was, although real time passed until the answer
    // came.
    EXPECT_EQ(driver->machine().clock().nowMs(), before);
    const auto events = run("events")["events"];
    // The client keeps its connection for reuse; the server would wait for it to time out.
    driver.reset();
    server.stop();
    // Joined before the assertions: a failing ASSERT leaves the test at once, and destroying a
    // thread that is still joinable ends the program.
    serving.join();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["kind"], "http");
    EXPECT_EQ(events[0]["method"], "GET");
    EXPECT_EQ(events[0]["url"], "http://127.0.0.1:" + std::to_string(port) + "/greeting");
    EXPECT_EQ(events[1]["text"], "fetched 200 hello");
}

TEST_F(DriverFixture, APackagedFileReadLandsOnTheTurnThatAskedForIt)
{
    logs();
    EXPECT_FALSE(driver->world().runner().busy());
    run("tap read a file");
    const auto texts = logs();
    ASSERT_EQ(texts.size(), 2u);
    const std::string asked = "asked for ";
    // rfind with position 0 only matches at the start, so this checks the prefix; the rest of the
    // line is the path.
    ASSERT_EQ(texts[0].rfind(asked, 0), 0u) << texts[0];
    const std::string path = texts[0].substr(asked.size());
    const auto size = std::filesystem::file_size(driver->machine().paths().package / path);
    EXPECT_EQ(texts[1], "read " + path + " " + std::to_string(size));
    // No wait was needed: the read was finished by the time the tap was answered.
    EXPECT_FALSE(driver->world().runner().busy());
}

TEST_F(DriverFixture, AMissingDataFolderIsMade)
{
    DriveOptions options;
    options.app.descriptor = folder / "descriptor.xml";
    // Two levels are missing, so making only the last folder would not be enough.
    options.app.dataDir = folder / "not" / "yet";
    std::string error;
    const auto own = Driver::open(options, error, [](app::AppSetup& setup) { return make<DemoRoot>(setup); });
    ASSERT_TRUE(own) << error;
    EXPECT_TRUE(std::filesystem::is_directory(*options.app.dataDir));
}

TEST_F(DriverFixture, AnAppThatQuitsLeavesItsExitToRead)
{
    run("events");
    EXPECT_TRUE(run("tap quit")["ok"]);
    // After the exit, commands to the app are refused, but its events can still be read.
    EXPECT_FALSE(run("tree")["ok"]);
    const auto events = run("events")["events"];
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].dump(), R"({"kind":"exit","code":3})");
}

TEST_F(DriverFixture, ShotWritesTheFrameAsPng)
{
    const auto file = folder / "frame.png";
    const auto answer = run("shot " + file.string());
    ASSERT_TRUE(answer["ok"]) << answer.dump();
    EXPECT_EQ(answer["width"], 1024);
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    const auto image = runtime::decodeImage(bytes);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->height(), 600);
    // The middle of "play": 100 + 75 across and 100 + 40 down. Its fill is 0x2040C0, so blue is
    // near 0xC0 and red near 0x20, with some room for rounding.
    const auto play = image->at(175, 140);
    EXPECT_NEAR(play.b, 0xC0, 10);
    EXPECT_NEAR(play.r, 0x20, 10);
    EXPECT_FALSE(run("shot /no/such/folder/frame.png")["ok"]);
}

TEST_F(DriverFixture, DrawDrawsTheFrameAsShotDoesWithoutAPicture)
{
    const auto before = run("stats")["textureBytes"].get<std::size_t>();
    EXPECT_TRUE(run("draw")["ok"]);
    const auto drawn = run("stats")["textureBytes"].get<std::size_t>();
    EXPECT_GT(drawn, before) << "a drawn frame brings up the textures of what it shows";
    ASSERT_TRUE(run("shot " + (folder / "frame.png").string())["ok"]);
    // No growth means that "draw" had already brought up every texture the shot needs.
    EXPECT_EQ(run("stats")["textureBytes"], drawn);
    EXPECT_FALSE(run("draw frame.png")["ok"]);
}

TEST_F(DriverFixture, StatsCountWhatLives)
{
    run("tap play");
    const auto stats = run("stats");
    EXPECT_EQ(stats["sounds"], 1);
    EXPECT_EQ(stats["timers"], 1);
    // A lower bound, so that adding a button does not break the test.
    EXPECT_GE(stats["nodes"].get<int>(), 8);
    EXPECT_GT(stats["listeners"].get<int>(), 0);
    EXPECT_EQ(stats["orientation"], "landscape") << "the authored stage is wider than high";
    EXPECT_EQ(stats["tweens"], 0);
    run("wait 5");
    EXPECT_EQ(run("stats")["sounds"], 0);
}

TEST_F(DriverFixture, TheSameSeedAndCommandsGiveTheSameAnswers)
{
    // Six commands and a blank line. The blank line gets no answer and the unknown command still
    // gets one, which makes the six lines counted below.
    const std::string script = "tap play\nwait 2.5\n\ntap twice\nevents\nstats\nbogus\n";
    const auto answersOf = [&](std::uint64_t seed) {
        auto own = openDriver(seed);
        std::istringstream in(script);
        std::ostringstream out;
        own->run(in, out);
        // Once run() has come to the end of its input, the driver takes no more commands.
        EXPECT_FALSE(own->execute("tree")["ok"]);
        return out.str();
    };
    driver.reset();
    const auto first = answersOf(11);
    // Compares the whole text, so nothing that varies between runs, such as real time, may get
    // into an answer.
    EXPECT_EQ(first, answersOf(11));
    EXPECT_NE(first, answersOf(12));
    std::istringstream lines(first);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        EXPECT_TRUE(nlohmann::json::accept(line)) << line;
        ++count;
    }
    EXPECT_EQ(count, 6);
}

}  // namespace
}  // namespace drive
