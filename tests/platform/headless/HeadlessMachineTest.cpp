/*
 * Drives headless machines from the outside: input is pushed in and taken out again, time moves by
 * hand, and sounds, links, pictures and reports come back as recorded output. Taking input or
 * output empties its queue, so the tests also check that a second take finds nothing. The drawing
 * tests use ClearingCompositor with a real GL context, where a window must be made current before
 * its frame begins. Sizes are small and distinct, so that a mix-up between windows is noticed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/headless/ClearingCompositor.h"
#include "platform/headless/HeadlessMachine.h"
#include "runtime/audio/ToneOgg.h"

namespace platform::headless {
namespace {

using testing_machine::ClearingCompositor;

// ASSERT_TRUE cannot be used in a function that returns a value, so a failure is recorded here and
// null is returned. Callers must check the pointer before using it.
std::unique_ptr<HeadlessMachine> openMachine(int width = 64, int height = 40)
{
    HeadlessOptions options;
    options.width = width;
    options.height = height;
    options.compositor = ClearingCompositor::factory();
    std::string error;
    auto machine = HeadlessMachine::open(std::move(options), error);
    EXPECT_TRUE(machine) << error;
    return machine;
}

ClearingCompositor& compositorOf(runtime::Window& window)
{
    // The cast to a reference throws std::bad_cast if the window was given another compositor, so
    // a wrong set-up cannot go unnoticed.
    return dynamic_cast<ClearingCompositor&>(window.compositor());
}

TEST(HeadlessMachine, ScriptedInputComesOutInOrder)
{
    const auto machine = openMachine();
    ASSERT_TRUE(machine);
    // Without a window id the input belongs to the main window.
    machine->pushInput(runtime::PointerInput{runtime::PointerPhase::Press, 3, 4});
    // Window 77 was never opened; the script's id is passed on as it is.
    machine->pushInput(77, runtime::KeyInput{runtime::Key::Back, true});
    const auto input = machine->takeInput();
    ASSERT_EQ(input.size(), 2u);
    EXPECT_EQ(input[0].window, machine->mainWindow().id());
    EXPECT_DOUBLE_EQ(std::get<runtime::PointerInput>(input[0].event).y, 4);
    EXPECT_EQ(input[1].window, 77u);
    EXPECT_TRUE(machine->takeInput().empty());
}

TEST(HeadlessMachine, AResizeTheAppAsksForArrivesOnceAsInput)
{
    const auto machine = openMachine();
    ASSERT_TRUE(machine);
    machine->pushInput(runtime::KeyInput{runtime::Key::Back, true});
    // The window has its new size at once, while the matching input waits its turn behind the key
    // pushed earlier.
    machine->mainWindow().resize(80, 50);
    EXPECT_EQ(machine->mainWindow().width(), 80);
    const auto input = machine->takeInput();
    ASSERT_EQ(input.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<runtime::KeyInput>(input[0].event));
    const auto* resized = std::get_if<runtime::ResizeInput>(&input[1].event);
    ASSERT_TRUE(resized);
    EXPECT_EQ(resized->width, 80);
    EXPECT_EQ(resized->pixelHeight, 50);
    // One request gives one input: the resize must not be announced again on the next take.
    EXPECT_TRUE(machine->takeInput().empty());
}

TEST(HeadlessMachine, NetworkInterfacesAndSavedPicturesAreTheSameInEveryRun)
{
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("glimmer-headless-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    HeadlessOptions options;
    options.width = 64;
    options.height = 40;
    // Saved pictures land below this folder, so the test gets a fresh one and removes it at the
    // end.
    options.paths.data = data;
    options.compositor = ClearingCompositor::factory();
    std::string error;
    const auto machine = HeadlessMachine::open(std::move(options), error);
    ASSERT_TRUE(machine) << error;

    const auto interfaces = machine->networkInterfaces();
    // One fixed interface is reported in place of the host's own, so that results do not depend on
    // where the test runs.
    ASSERT_EQ(interfaces.size(), 1u);
    EXPECT_EQ(interfaces[0].hardwareAddress, "02:00:00:00:00:01");

    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    const auto saved = machine->savePicture("shot.jpg", bytes);
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, data / "documents" / "shot.jpg");
    // A name that would leave the documents folder is refused, but the attempt is still recorded,
    // with "saved" false.
    EXPECT_FALSE(machine->savePicture("../shot.jpg", bytes));
    const auto output = machine->takeOutput();
    ASSERT_EQ(output.size(), 2u);
    EXPECT_EQ(output[0].toJson().dump(), R"({"kind":"picture","name":"shot.jpg","bytes":3,"saved":true})");
    EXPECT_EQ(output[1].toJson().dump(), R"({"kind":"picture","name":"../shot.jpg","bytes":3,"saved":false})");
    std::filesystem::remove_all(data);
}

TEST(HeadlessMachine, RecordsWhatLeavesTheApp)
{
    const auto machine = openMachine();
    ASSERT_TRUE(machine);
    const auto bytes = testing_audio::toneOggMs(100);
    const auto sound = machine->audio().load(bytes, "takeitem");
    ASSERT_TRUE(sound);
    // Nothing can be heard, yet playing must still work and be recorded.
    EXPECT_FALSE(machine->audio().audible());
    machine->audio().play(sound, {});
    EXPECT_TRUE(machine->links().open("https://example.com/more"));
    // A refused link leaves no record, which is why three outputs are expected below and not four.
    EXPECT_FALSE(machine->links().open("javascript:void(0)"));
    machine->report(runtime::OutputEvent::text("state", "playing"));

    const auto output = machine->takeOutput();
    // The output keeps the order of the calls. Loading the sound adds nothing; only playing it
    // does.
    ASSERT_EQ(output.size(), 3u);
    EXPECT_EQ(output[0].toJson().dump(), R"({"kind":"sound","name":"takeitem"})");
    EXPECT_EQ(output[1].toJson().dump(), R"({"kind":"url","text":"https://example.com/more"})");
    EXPECT_EQ(output[2].toJson().dump(), R"({"kind":"state","text":"playing"})");
    EXPECT_TRUE(machine->takeOutput().empty());
}

TEST(HeadlessMachine, TimeMovesOnlyWhenTold)
{
    const auto machine = openMachine();
    ASSERT_TRUE(machine);
    const double start = machine->clock().nowMs();
    // Returns without waiting and without moving the clock, even though the given time is 5
    // seconds ahead. A test has to advance the clock itself.
    machine->waitForInput(start + 5000);
    EXPECT_EQ(machine->clock().nowMs(), start);
    machine->manualClock().advance(250);
    EXPECT_EQ(machine->clock().nowMs(), start + 250);
}

TEST(HeadlessMachine, TwoMachinesLiveInOneProcess)
{
    const auto first = openMachine(32, 32);
    const auto second = openMachine(16, 16);
    ASSERT_TRUE(first && second);
    first->manualClock().advance(10);
    // Each machine has a clock of its own: the second still stands at its start of 0 after the
    // first moved by 10.
    EXPECT_EQ(second->clock().nowMs(), 0);
    EXPECT_EQ(second->mainWindow().pixelWidth(), 16);
}

TEST(HeadlessMachine, DrawsWithARealContextIntoEachWindow)
{
    const auto machine = openMachine();
    ASSERT_TRUE(machine);
    auto& main = machine->mainWindow();
    EXPECT_EQ(main.pixelWidth(), 64);
    EXPECT_EQ(main.pixelHeight(), 40);

    auto console = machine->openWindow("console", 30, 20);
    ASSERT_TRUE(console);
    EXPECT_NE(console->id(), main.id());

    // Each window's drawing goes to its own context; drawing the console must not touch the main frame.
    main.makeCurrent();
    main.compositor().beginFrame(64, 40, {0, 0, 64, 40}, {200, 10, 20, 255});
    main.compositor().endFrame();
    console->makeCurrent();
    console->compositor().beginFrame(30, 20, {0, 0, 30, 20}, {0, 0, 255, 255});
    console->compositor().endFrame();
    main.makeCurrent();
    // This second main frame clears only the top left 10 x 10 pixels, so the rest must still show
    // the first frame's colour, even after the console drew in between.
    main.compositor().beginFrame(64, 40, {0, 0, 10, 10}, {0, 255, 0, 255});
    main.compositor().endFrame();

    const auto& frame = compositorOf(main).lastFrame;
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(frame.size(), 64u * 40u);
    EXPECT_EQ(frame[0], (runtime::Rgba{0, 255, 0, 255}));
    // Row 39, column 63 is the last pixel, at the bottom right. It lies outside the damage and
    // keeps the colour of the first frame.
    EXPECT_EQ(frame[39 * 64 + 63], (runtime::Rgba{200, 10, 20, 255}));
    EXPECT_EQ(compositorOf(*console).lastFrame[0], (runtime::Rgba{0, 0, 255, 255}));
}

TEST(HeadlessMachine, NeedsNoDisplayAndNoWindowSystem)
{
    const char* display = std::getenv("DISPLAY");
    // Copied before the variable is removed, as the pointer from getenv may no longer be valid
    // afterwards.
    const std::string kept = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    const auto machine = openMachine(16, 8);
    // Put back before the machine is checked, because a failed ASSERT_TRUE leaves the test at once
    // and would skip it.
    if (display) {
        setenv("DISPLAY", kept.c_str(), 1);
    }
    ASSERT_TRUE(machine);
    auto& main = machine->mainWindow();
    main.makeCurrent();
    // Opening alone would prove little; drawing and reading back a colour shows that the context
    // works without a display.
    main.compositor().beginFrame(16, 8, {0, 0, 16, 8}, {1, 2, 3, 255});
    main.compositor().endFrame();
    EXPECT_EQ(compositorOf(main).lastFrame[0], (runtime::Rgba{1, 2, 3, 255}));
}

}  // namespace
}  // namespace platform::headless
