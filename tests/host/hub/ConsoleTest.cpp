/*
 * Drives the debug console and the adapter that ties a command to a button. The fixture builds a
 * host on a platform whose console window is a stage without pixels, so layout, text and colour
 * spans can be read back from real display objects. A test fills the console with commands, taps
 * through `click` and then looks at what ran and what was written.
 */
#include "HubFixture.h"

#include "host/hub/StageButtonAdapter.h"
#include "host/hub/TestHarness.h"

namespace host::testing {
namespace {

/// A platform whose console window is a stage of its own.
class ConsolePlatform : public RecordingPlatform {
public:
    // `console` keeps the stage alive after the return, as the caller gets a plain pointer.
    // Opening again replaces the stage held here.
    runtime::Stage* openConsoleWindow(const std::string&, int, int) override
    {
        console = runtime::make<runtime::Stage>(window, runtime::Size{600, 800});
        return console.get();
    }
    /// How much the console held each time it was brought to the front.
    void raiseConsoleWindow() override { raisedHolding.push_back(console ? console->numChildren() : 0); }
    // Declared before `console`: members are destroyed in reverse order, so the stage's reference
    // is dropped while its window still exists.
    NoPixelWindow window;
    runtime::Ref<runtime::Stage> console;
    std::vector<int> raisedHolding;
};

class ConsoleTest : public HubFixture {
protected:
    ConsoleTest()
    {
        // The values match their fields by position, so a field added to or moved in
        // `HostEnvironment` has to be followed here.
        environment = std::make_unique<HostEnvironment>(HostEnvironment{
            *stage,
            consolePlatform,
            delays,
            modules,
            stores,
            entries,
            bridge::EntryContext{*stage, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, hubFonts()},
            hubFonts(),
            folder,
            folder / "none.xml",
            {},
            {}});
        consoleHost = std::make_unique<Host>(*environment);
    }

    // The order matters for teardown: the host goes first, then the environment it was built from,
    // then the platform that the environment was given.
    ConsolePlatform consolePlatform;
    std::unique_ptr<HostEnvironment> environment;
    std::unique_ptr<Host> consoleHost;
};

TEST_F(ConsoleTest, ButtonsStandInOneRowAndErrorsAreRed)
{
    TestHarness harness(*consoleHost);
    int ran = 0;
    harness.createConsole({std::make_shared<InlineCommand>("One", [&] { ++ran; }),
                           std::make_shared<InlineCommand>("Second command", [&] { ++ran; }),
                           std::make_shared<InlineCommand>("Third", [&] { ++ran; })});
    ASSERT_TRUE(harness.shown());
    // There is one entry for each raise, so `{2}` checks two things: a single raise, and two
    // children on the stage by then.
    EXPECT_EQ(consolePlatform.raisedHolding, std::vector<int>{2}) << "brought to the front once, when filled";
    const auto& buttons = harness.buttons();
    ASSERT_EQ(buttons.size(), 3U);
    constexpr double padding = TestHarness::BUTTON_PADDING;
    EXPECT_DOUBLE_EQ(buttons[0]->x(), padding);
    for (std::size_t index = 1; index < buttons.size(); ++index) {
        // Captions differ in length, so a position follows from the button before it and not from
        // a fixed step. With a padding of 5 and a first width of 40, the second button would stand
        // at 5 + 40 + 5 = 50.
        EXPECT_DOUBLE_EQ(buttons[index]->x(), buttons[index - 1]->x() + buttons[index - 1]->width() + padding);
        EXPECT_DOUBLE_EQ(buttons[index]->y(), buttons[0]->y());
    }
    click(*buttons[1]);
    EXPECT_EQ(ran, 1);

    harness.log("plain");
    harness.log("broken", GameWrapper::ERROR_LEVEL);
    EXPECT_EQ(harness.console()->text(), "[Sandbox Start]\nplain\nbroken");
    const auto& spans = harness.console()->formatSpans();
    ASSERT_EQ(spans.size(), 1U);
    // `[Sandbox Start]` is 15 characters and a break with `plain` 6 more, so 21 is the break
    // before `broken`: the span of an error line takes in its leading line break.
    EXPECT_EQ(spans[0].begin, 21);
    EXPECT_EQ(spans[0].style.color, TestHarness::ERROR_COLOR);
}

TEST_F(ConsoleTest, ABoundButtonKeepsItsTapToItselfAndBindsOnce)
{
    auto parent = runtime::make<runtime::Sprite>();
    auto button = runtime::make<runtime::Sprite>();
    parent->addChild(button);
    int behind = 0;
    int first = 0;
    // The click bubbles up from the button, so this listener would count it if the bound button
    // let it through.
    parent->listen(runtime::MouseEvents::CLICK, parent.get(), [&] { ++behind; });
    EXPECT_TRUE(StageButtonAdapter::bind(*button, std::make_shared<InlineCommand>("a", [&] { ++first; })));
    // The refused command fails the test if it ever runs, which shows that the second bind neither
    // replaces the first nor adds to it.
    EXPECT_FALSE(StageButtonAdapter::bind(*button, std::make_shared<InlineCommand>("b", [] { FAIL(); })));
    click(*button);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(behind, 0) << "no listener behind the button sees the tap";
    StageButtonAdapter::dispose(*button);
    EXPECT_EQ(button->parent(), nullptr);
}

}  // namespace
}  // namespace host::testing
