/*
 * Runs the real Runner against a headless machine with a clock set by hand, so hours of waiting
 * would take no real time. The fixture builds one window, stage and button; tests push input, move
 * the clock through runFor or click, and check frames drawn, events heard and the next due time.
 * They cover sleeping when idle, timers, sounds, input order, error reports, exit and a second
 * window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/HeadlessMachine.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundGroup.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/audio/ToneOgg.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/InvokeEvent.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/input/StageEvents.h"
#include "runtime/machine/Runner.h"
#include "runtime/render/GlCompositor.h"
#include "runtime/time/Scheduler.h"
#include "runtime/time/Timers.h"

namespace runtime {
namespace {

using platform::headless::HeadlessMachine;

/// A headless machine with a stage of the authored size, and a loop over them.
struct RunnerFixture : ::testing::Test {
    // The order matters: members are destroyed from last to first, so the runner goes before the
    // machine, stage, scheduler and mixer it was built from.
    std::unique_ptr<HeadlessMachine> machine;
    Ref<Stage> stage;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<SoundMixer> sound;
    std::unique_ptr<Runner> runner;
    Ref<Sprite> button;

    void SetUp() override
    {
        platform::headless::HeadlessOptions options;
        // These come back as the data of the invoke event in the invocation test.
        options.arguments = {"glimmer://ashgrove/room", "--from", "mail"};
        options.compositor = [](runtime::FramePresenter present) {
            return std::make_unique<GlCompositor>(std::move(present));
        };
        std::string error;
        machine = HeadlessMachine::open(std::move(options), error);
        ASSERT_TRUE(machine) << error;
        stage = make<Stage>(machine->mainWindow());
        scheduler = std::make_unique<Scheduler>(machine->clock().nowMs());
        sound = std::make_unique<SoundMixer>(machine->audio());
        runner = std::make_unique<Runner>(*machine, *stage, *scheduler, *sound);
        button = make<Sprite>();
        button->graphics().beginFill(0x336699);
        button->graphics().drawRect(0, 0, 100, 50);
        // The button covers x 200 to 300 and y 100 to 150, so a click at (250, 120) hits it and
        // one at (10, 10) misses.
        button->setPosition(200, 100);
        stage->addChild(button);
    }

    void TearDown() override
    {
        // The stage is null when opening the machine failed, because the assertion leaves SetUp
        // early and TearDown still runs.
        if (stage) {
            stage->removeChildren();
        }
    }

    /// Turns the loop the way `run` does, with the machine's clock jumping to each due time, for `ms`.
    void runFor(double ms)
    {
        const double until = machine->clock().nowMs() + ms;
        // Handles input and changes already waiting before the next due time is asked for.
        runner->turn();
        for (auto next = runner->nextDueMs(); next && *next <= until; next = runner->nextDueMs()) {
            machine->manualClock().set(*next);
            runner->turn();
        }
        // Moves the clock on to the end even when nothing is due there, so successive calls add
        // up: 20, 700 and 100 ms end at 820.
        machine->manualClock().set(until);
        runner->turn();
    }

    // Press and release are handled in a single turn, and the clock does not move.
    void click(double x, double y)
    {
        machine->pushInput(PointerInput{PointerPhase::Press, x, y});
        machine->pushInput(PointerInput{PointerPhase::Release, x, y});
        runner->turn();
    }
};

TEST_F(RunnerFixture, AnUntouchedScreenDrawsOnceAndThenSleeps)
{
    runFor(10000);
    EXPECT_EQ(runner->framesDrawn(), 1u);
    // No value means nothing is scheduled at all, so the loop could sleep until input arrives.
    EXPECT_EQ(runner->nextDueMs(), std::nullopt);
}

TEST_F(RunnerFixture, InputReachesTheStageOfItsWindowAndChangesAreDrawn)
{
    int clicks = 0;
    button->listen(MouseEvents::CLICK, nullptr, [&] {
        ++clicks;
        // Moving the button is what causes the second frame. The later click misses it, changes
        // nothing and leaves the count at 2.
        button->setX(button->x() + 10);
    });
    runFor(100);
    click(250, 120);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(runner->framesDrawn(), 2u);
    click(10, 10);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(runner->framesDrawn(), 2u);
}

TEST_F(RunnerFixture, SleepsUntilTheNextTimerAndRunsIt)
{
    Timers timers(*scheduler);
    bool fired = false;
    const auto timer = timers.after(750, [&] {
        fired = true;
        button->setAlpha(0.5);
    });
    runFor(20);
    ASSERT_TRUE(runner->nextDueMs());
    // The tolerance of 17 ms is about one frame at sixty a second.
    EXPECT_NEAR(*runner->nextDueMs(), 750, 17);
    runFor(700);
    EXPECT_FALSE(fired);
    runFor(100);
    EXPECT_TRUE(fired);
    // One frame for the first drawing and one for the alpha change; waiting for the timer draws
    // nothing.
    EXPECT_EQ(runner->framesDrawn(), 2u);
}

TEST_F(RunnerFixture, WhatAnInputStartsAfterASleepCountsFromTheInput)
{
    Timers timers(*scheduler);
    std::vector<std::string> order;
    const auto waiting = timers.after(3000, [&] { order.push_back("timer 3000"); });
    TimerHandle started;
    button->listen(MouseEvents::CLICK, nullptr, [&] {
        order.push_back("click");
        started = timers.after(500, [&] { order.push_back("started 500"); });
    });
    runFor(100);
    // The loop sleeps with nothing to do until the timer; the click comes later, at its own time.
    machine->manualClock().set(5000);
    click(250, 120);
    EXPECT_EQ(order, (std::vector<std::string>{"timer 3000", "click"}));
    // Counted from the click, the new timer is due at 5500: nothing happens by 5400, and it has
    // fired by 5600. Counted from the old timer's time, it would already have fired here.
    runFor(400);
    EXPECT_EQ(order.size(), 2u);
    runFor(200);
    EXPECT_EQ(order.back(), "started 500");
}

TEST_F(RunnerFixture, FramesRunOnlyWhileSomethingListensForThem)
{
    int frames = 0;
    const auto key = stage->listen(DisplayEvents::ENTER_FRAME, nullptr, [&] { ++frames; });
    runFor(1000);
    EXPECT_NEAR(frames, 60, 2);
    stage->off(DisplayEvents::ENTER_FRAME, key);
    runFor(1000);
    // The bound is the same as for the first second, so a second more without a listener may add
    // almost no frames.
    EXPECT_LE(frames, 62);
    EXPECT_EQ(runner->nextDueMs(), std::nullopt);
}

TEST_F(RunnerFixture, TheFirstTurnPostsTheInvocationOnceAndBeforeAnyInput)
{
    std::vector<std::string> heard;
    stage->listen<InvokeEvent>(StageEvents::INVOKE, stage.get(), [&](InvokeEvent& event) {
        heard.push_back("invoke");
        heard.insert(heard.end(), event.data.begin(), event.data.end());
    });
    button->listen(MouseEvents::MOUSE_DOWN, button.get(), [&] { heard.push_back("press"); });
    // Queued before the first turn, yet it must be heard after the invocation. The further turns
    // show that the invocation is not repeated.
    machine->pushInput(PointerInput{PointerPhase::Press, 250, 125});
    runner->turn();
    runner->turn();
    runFor(1000);
    const std::vector<std::string> expected{"invoke", "glimmer://ashgrove/room", "--from", "mail", "press"};
    EXPECT_EQ(heard, expected);
}

TEST_F(RunnerFixture, AnEscapedErrorIsReportedThenWatchedAndTheLoopGoesOn)
{
    button->listen(MouseEvents::CLICK, nullptr, [] { throw std::runtime_error("the button broke"); });
    std::vector<std::string> watched;
    runner->watchErrors([&](std::string_view text) {
        watched.emplace_back(text);
        // A watcher that throws must neither stop the loop nor be called again for its own error.
        throw std::runtime_error("the watcher broke");
    });
    click(250, 120);
    click(250, 120);
    std::vector<std::string> errors;
    for (const auto& event : machine->takeOutput()) {
        if (event.kind == OutputKinds::ERROR) {
            errors.push_back(event.fields["text"]);
        }
    }
    // Two clicks give two errors each, in turn: the button's failure, then the watcher's.
    ASSERT_EQ(errors.size(), 4u) << "each failure of the watcher is reported too";
    EXPECT_NE(errors[0].find("the button broke"), std::string::npos);
    EXPECT_EQ(errors[1], "error watcher: the watcher broke");
    ASSERT_EQ(watched.size(), 2u) << "the watcher's own failures do not come back to it";
    EXPECT_EQ(watched[0], errors[0]);
}

TEST_F(RunnerFixture, TheEndOfASoundIsDueAndHeard)
{
    SoundGroup group(*sound);
    const auto bytes = testing_audio::toneOggMs(400);
    const auto channel = group.load("chime", bytes)->play();
    bool complete = false;
    channel->listen(SoundEvents::SOUND_COMPLETE, nullptr, [&] { complete = true; });
    runFor(20);
    ASSERT_TRUE(runner->nextDueMs());
    // The end of a playing sound counts as a due time just as a timer does, so the loop wakes for
    // it without polling.
    EXPECT_NEAR(*runner->nextDueMs(), 400, 1);
    runFor(450);
    EXPECT_TRUE(complete);
}

TEST_F(RunnerFixture, ExitEndsTheLoopAfterTheStageHasHeardIt)
{
    bool heard = false;
    stage->listen(StageEvents::EXIT, nullptr, [&] { heard = true; });
    // Queued before run starts, because run does not return until the loop ends.
    machine->pushInput(LifeCycleInput{LifeCycle::Exit});
    EXPECT_EQ(runner->run(), 0);
    EXPECT_TRUE(heard);
    const auto output = machine->takeOutput();
    ASSERT_FALSE(output.empty());
    // The exit is the last thing the machine puts out, after anything the stage's listener caused.
    EXPECT_EQ(output.back().kind, OutputKinds::EXIT);
}

TEST_F(RunnerFixture, ASecondWindowHasAStageOfItsOwn)
{
    auto console = machine->openWindow("console", 600, 800);
    ASSERT_TRUE(console);
    const auto consoleStage = make<Stage>(*console, Size{600, 800});
    consoleStage->setScaleMode(ScaleMode::NoScale);
    auto consoleButton = make<Sprite>();
    consoleButton->graphics().beginFill(0x00AA00);
    consoleButton->graphics().drawRect(0, 0, 50, 50);
    consoleStage->addChild(consoleButton);
    runner->attach(*consoleStage, *console);
    int consoleClicks = 0;
    int mainClicks = 0;
    consoleButton->listen(MouseEvents::CLICK, nullptr, [&] { ++consoleClicks; });
    button->listen(MouseEvents::CLICK, nullptr, [&] { ++mainClicks; });

    // Input pushed with a window's id goes to the stage attached to that window, so the main
    // button hears nothing.
    machine->pushInput(console->id(), PointerInput{PointerPhase::Press, 20, 20});
    machine->pushInput(console->id(), PointerInput{PointerPhase::Release, 20, 20});
    runner->turn();
    EXPECT_EQ(consoleClicks, 1);
    EXPECT_EQ(mainClicks, 0);
    // A single turn draws both stages, and the count covers all windows.
    EXPECT_EQ(runner->framesDrawn(), 2u);
    // The console stage is local to this test while the runner lives on in the fixture, so it is
    // detached before it goes away.
    runner->detach(*console);
    consoleStage->removeChildren();
}

}  // namespace
}  // namespace runtime
