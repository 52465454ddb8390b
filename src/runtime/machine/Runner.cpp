#include "runtime/machine/Runner.h"

#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

#include "runtime/audio/SoundMixer.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/input/InvokeEvent.h"
#include "runtime/input/StageEvents.h"
#include "runtime/machine/Machine.h"
#include "runtime/machine/Window.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Scheduler.h"

namespace runtime {

namespace {

std::optional<double> earliest(std::optional<double> a, std::optional<double> b)
{
    if (!a) {
        return b;
    }
    if (!b) {
        return a;
    }
    return std::min(*a, *b);
}

/// Whether anything on the stage listens for frames: the stage itself (a playing clip), or an object for its own.
bool listensForFrames(const DisplayObject& node)
{
    if (node.hasListener(DisplayEvents::ENTER_FRAME)) {
        return true;
    }
    if (const auto* container = dynamic_cast<const Container*>(&node)) {
        for (const auto& child : container->children()) {
            if (listensForFrames(*child)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

Runner::Runner(Machine& machine, Stage& stage, Scheduler& scheduler, SoundMixer& sound)
    : machine_(machine), scheduler_(scheduler), sound_(sound)
{
    shown_.push_back({&stage, &machine.mainWindow()});
    // The stages' frames run inside the scheduler's, after the timers and tweens due in them. A stage wants the
    // next frame only while something on it listens for frames (a clip that plays, a game's ticker).
    frames_ = scheduler_.addFrameHook([this](const FrameTime& frame) {
        bool wanted = false;
        for (const auto& shown : std::vector<Shown>(shown_)) {
            shown.stage->enterFrame(frame.nowMs);
            wanted = wanted || listensForFrames(*shown.stage);
        }
        return wanted;
    });
}

Runner::~Runner() = default;

void Runner::attach(Stage& stage, Window& window)
{
    detach(window);
    shown_.push_back({&stage, &window});
}

void Runner::detach(Window& window)
{
    // The main stage, first, stays for the loop's life.
    const auto others =
        std::remove_if(shown_.begin() + 1, shown_.end(), [&](const Shown& shown) { return shown.window == &window; });
    shown_.erase(others, shown_.end());
}

void Runner::addPoller(std::function<std::optional<double>()> poll, std::function<bool()> busy)
{
    pollers_.push_back({std::move(poll), std::move(busy), std::nullopt});
}

bool Runner::busy() const
{
    return std::any_of(pollers_.begin(), pollers_.end(), [](const Poller& p) { return p.busy && p.busy(); });
}

Runner::Shown* Runner::shownIn(std::uint32_t window)
{
    for (auto& shown : shown_) {
        if (shown.window->id() == window) {
            return &shown;
        }
    }
    return nullptr;
}

void Runner::handle(const WindowInput& input)
{
    Shown* shown = shownIn(input.window);
    if (!shown) {
        shown = &shown_.front();
    }
    const double now = machine_.clock().nowMs();
    const bool exit = std::holds_alternative<LifeCycleInput>(input.event) &&
                      std::get<LifeCycleInput>(input.event).what == LifeCycle::Exit;
    if (const auto* lifeCycle = std::get_if<LifeCycleInput>(&input.event)) {
        // Activation and exit concern the whole app: every stage hears them.
        for (const auto& each : std::vector<Shown>(shown_)) {
            guarded("life cycle", [&] { each.stage->handleInput(*lifeCycle, now); });
        }
    } else {
        guarded("input", [&] { shown->stage->handleInput(input.event, now); });
    }
    if (exit) {
        quit(0);
    }
}

void Runner::invokeOnce()
{
    if (invoked_) {
        return;
    }
    invoked_ = true;
    InvokeEvent event(std::string(StageEvents::INVOKE), machine_.arguments());
    guarded("invocation", [&] { shown_.front().stage->post(event); });
}

bool Runner::turn(bool drawFrames)
{
    ErrorScope scope(*this);
    invokeOnce();
    const auto inputs = machine_.takeInput();
    if (!inputs.empty()) {
        // Logic catches up with the clock before the input is heard: what fell due before it runs first, and a
        // timer or tween that the input starts counts from the input's time, not from the turn before a sleep.
        guarded("frame", [&] { scheduler_.advanceTo(machine_.clock().nowMs()); });
    }
    for (const auto& input : inputs) {
        handle(input);
    }
    guarded("frame", [&] { scheduler_.advanceTo(machine_.clock().nowMs()); });
    for (auto& poller : pollers_) {
        guarded("poll", [&] { poller.due = poller.poll(); });
    }
    guarded("sound", [&] { sound_.update(); });
    return drawFrames && draw();
}

bool Runner::draw()
{
    ErrorScope scope(*this);
    bool drew = false;
    for (const auto& shown : std::vector<Shown>(shown_)) {
        shown.window->makeCurrent();
        guarded("drawing", [&] {
            if (shown.stage->renderFrame(shown.window->compositor())) {
                ++framesDrawn_;
                drew = true;
            }
        });
    }
    return drew;
}

std::optional<double> Runner::nextDueMs() const
{
    std::optional<double> next = earliest(scheduler_.nextDueMs(), sound_.nextDueMs());
    for (const auto& poller : pollers_) {
        next = earliest(next, poller.due);
    }
    return next;
}

int Runner::run()
{
    while (!quitting_) {
        turn(true);
        if (!quitting_) {
            machine_.waitForInput(nextDueMs());
        }
    }
    machine_.report({OutputKinds::EXIT, {{"code", exitCode_}}});
    return exitCode_;
}

void Runner::quit(int exitCode)
{
    quitting_ = true;
    exitCode_ = exitCode;
}

void Runner::reportError(std::string_view text)
{
    fmt::print(stderr, "glimmerhall: error: {}\n", text);
    machine_.report(OutputEvent::text(OutputKinds::ERROR, std::string(text)));
    if (!errorWatcher_ || watchingError_) {
        return;
    }
    // An error that the watcher itself meets is reported as any other, but not watched again.
    watchingError_ = true;
    const auto watcher = errorWatcher_;
    guarded("error watcher", [&] { watcher(text); });
    watchingError_ = false;
}

}  // namespace runtime
