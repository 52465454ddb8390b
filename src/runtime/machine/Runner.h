#pragma once
/// The app's one loop, on its one thread. Each turn takes the machine's input and hands it to the stage of the
/// window it arrived in, runs the scheduler up to the clock (timers, tweens, the stage's frames), lets the
/// pollers (the network) and the sound mixer report, draws every stage that has something new to show, and then
/// sleeps until the next input or the next thing due. An untouched screen with nothing due draws nothing and
/// sleeps for good. The first turn begins by telling the main stage how the app was invoked.
///
/// An error that escapes a handler during a turn is logged, reported to the machine, told to the watcher, and the
/// app goes on.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/events/Errors.h"
#include "runtime/input/InputEvent.h"
#include "runtime/machine/Machine.h"
#include "runtime/time/FrameHook.h"

namespace runtime {

class Scheduler;
class SoundMixer;
class Stage;
class Window;

class Runner : private ErrorSink {
public:
    /// Drives `stage`, shown in the machine's main window.
    Runner(Machine& machine, Stage& stage, Scheduler& scheduler, SoundMixer& sound);
    ~Runner() override;
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    /// Shows a further stage in a further window (the test console): its input goes to it and it is drawn too.
    void attach(Stage& stage, Window& window);
    void detach(Window& window);

    /// Calls `poll` every turn. It answers when it next needs a turn by the clock, or nothing when only input
    /// or a wake-up from the machine can bring it news. `busy`, when given, tells whether it has work in flight
    /// outside the clock (a request on the network), which the driver lets finish in real time.
    void addPoller(std::function<std::optional<double>()> poll, std::function<bool()> busy = {});
    /// Whether any poller has work in flight.
    bool busy() const;

    /// Calls `watcher` with each error that escapes a handler, once it has been reported; an empty one stops.
    void watchErrors(std::function<void(std::string_view text)> watcher) { errorWatcher_ = std::move(watcher); }

    /// Runs turns until the app exits; answers the exit code.
    int run();
    /// One turn without sleeping. `draw` off leaves the frames undrawn (the driver's `wait`). Answers whether
    /// any stage drew a frame.
    bool turn(bool draw = true);
    /// Draws what changed on every stage now; answers whether anything was drawn.
    bool draw();
    /// When the loop must run next by the clock; nothing when it may sleep until input.
    std::optional<double> nextDueMs() const;

    /// Ends the loop after the current turn. The stage has heard "exit" before, when the user asked.
    void quit(int exitCode = 0);
    bool quitting() const { return quitting_; }
    int exitCode() const { return exitCode_; }

    /// Frames drawn so far, on all stages: what shows that an untouched screen draws nothing.
    std::uint64_t framesDrawn() const { return framesDrawn_; }

private:
    struct Shown {
        Stage* stage;
        Window* window;
    };

    void reportError(std::string_view text) override;
    void handle(const WindowInput& input);
    /// Posts the invocation on the main stage, the first time only.
    void invokeOnce();
    Shown* shownIn(std::uint32_t window);

    Machine& machine_;
    Scheduler& scheduler_;
    SoundMixer& sound_;
    std::vector<Shown> shown_;
    struct Poller {
        std::function<std::optional<double>()> poll;
        std::function<bool()> busy;
        std::optional<double> due;
    };

    std::vector<Poller> pollers_;
    std::function<void(std::string_view)> errorWatcher_;
    bool watchingError_ = false;
    FrameHook frames_;
    bool invoked_ = false;
    bool quitting_ = false;
    int exitCode_ = 0;
    std::uint64_t framesDrawn_ = 0;
};

}  // namespace runtime
