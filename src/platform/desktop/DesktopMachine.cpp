/*
 * Runs the desktop machine on SDL: it opens the display, the main window and the sound device,
 * hands SDL's events on as runtime input, and writes what happened to standard error. `open`
 * settles the video driver first, since the constructor starts a sound search on a thread of its
 * own while `open` goes on to the main window. `takeAudio` then joins that thread, and the event
 * translator comes last because it needs the window's id. From then on `takeInput` drains the
 * queue through the translator, while `waitForInput` and `wake` meet at that same queue.
 */
#include "platform/desktop/DesktopMachine.h"

#include <cmath>
#include <cstdlib>
#include <system_error>

#include <fmt/format.h>

#include "platform/common/MachineExtensions.h"
#include "platform/common/PackageFolder.h"
#include "platform/common/PictureSaving.h"
#include "platform/desktop/DeviceId.h"
#include "platform/desktop/MixerAudioDevice.h"
#include "platform/desktop/NetworkInterfaces.h"
#include "runtime/audio/NullAudioDevice.h"
#include "runtime/render/Image.h"

namespace platform::desktop {

namespace {

constexpr const char* PACKAGE_NAME = "glimmerhall";
constexpr const char* NO_DISPLAY = "no display: set DISPLAY or use the headless driver";

// A variable set to the empty string counts as unset, so DISPLAY="" is treated as no display at
// all.
bool variableSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

/// The video drivers that show nothing on a screen; SDL falls back to them without a word.
bool invisibleDriver(const char* name)
{
    // SDL answers null when no video driver is running, and a std::string must not be built from
    // null.
    const std::string driver = name ? name : "";
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

std::string describe(const runtime::InputEvent& event)
{
    // The word tables below are indexed by the enum's number, so their order must follow the
    // enumerators; a new enumerator without a word would read past the end. The last branch takes
    // whatever kind is left and reads its `window`, so a new kind of input needs a branch of its
    // own above it.
    return std::visit(
        [](const auto& input) -> std::string {
            using T = std::decay_t<decltype(input)>;
            if constexpr (std::is_same_v<T, runtime::PointerInput>) {
                constexpr const char* phases[] = {"press", "move", "release", "leave"};
                return fmt::format("pointer {} {} {}{}", phases[static_cast<int>(input.phase)], std::lround(input.x),
                                   std::lround(input.y), input.touch ? " touch" : "");
            } else if constexpr (std::is_same_v<T, runtime::KeyInput>) {
                constexpr const char* keys[] = {"back", "backspace", "delete", "enter", "tab",        "left", "right",
                                                "up",   "down",      "home",   "end",   "fullscreen", "other"};
                return fmt::format("key {} {}", keys[static_cast<int>(input.key)], input.down ? "down" : "up");
            } else if constexpr (std::is_same_v<T, runtime::TextInput>) {
                return "text " + input.utf8;
            } else if constexpr (std::is_same_v<T, runtime::LifeCycleInput>) {
                constexpr const char* changes[] = {"activate", "deactivate", "exit"};
                return changes[static_cast<int>(input.what)];
            } else if constexpr (std::is_same_v<T, runtime::ResizeInput>) {
                return fmt::format("resize {}x{} pixels {}x{}", input.width, input.height, input.pixelWidth,
                                   input.pixelHeight);
            } else if constexpr (std::is_same_v<T, runtime::WheelInput>) {
                return fmt::format("wheel {} at {} {}", input.notches, std::lround(input.x), std::lround(input.y));
            } else {
                return fmt::format("window closed {}", input.window);
            }
        },
        event);
}

}  // namespace

std::unique_ptr<DesktopMachine> DesktopMachine::open(DesktopOptions options, std::string& error)
{
    const bool driverChosen = variableSet("SDL_VIDEODRIVER");
    const bool wayland = variableSet("WAYLAND_DISPLAY");
    // A driver named in SDL_VIDEODRIVER skips this test and the one after the start, so a run that
    // asks for "dummy" or "offscreen" gets it, with no display needed.
    if (!driverChosen && !variableSet("DISPLAY") && !wayland) {
        error = NO_DISPLAY;
        return nullptr;
    }
    if (!driverChosen) {
        // Only the drivers of the display that the environment names; SDL would otherwise go on to invisible ones.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "wayland,x11" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // With a chosen driver neither variable need be set, hence the empty name in the message
        // when the lookup gives null.
        const char* display = std::getenv(wayland ? "WAYLAND_DISPLAY" : "DISPLAY");
        error = fmt::format("cannot open the display \"{}\": {} (start one, or use the headless driver)",
                            display ? display : "", SDL_GetError());
        return nullptr;
    }
    if (!driverChosen && invisibleDriver(SDL_GetCurrentVideoDriver())) {
        // No machine exists yet whose destructor would shut the video part down, so it is done by
        // hand here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = NO_DISPLAY;
        return nullptr;
    }
    runtime::prepareImageCodecs();
    // From here the machine's destructor shuts SDL's video down, which is why the failure return
    // further on does no such thing itself. `options` has been moved from and must be read through
    // the machine.
    auto machine = std::make_unique<DesktopMachine>(OpenKey{}, std::move(options));
    const auto& opts = machine->options_;
    machine->main_ = GlWindow::open({opts.title, opts.width, opts.height, true, false, true}, opts.compositor, error);
    // Called before the window is checked, so the search is joined whether or not the window
    // opened. Afterwards `audio_` is set, if only to the silent device, and `audio()` relies on
    // that when it dereferences it.
    machine->takeAudio();
    if (!machine->main_) {
        return nullptr;
    }
    machine->translator_ = std::make_unique<EventTranslator>(machine->main_->id(), geometry);
    return machine;
}

// The link opener's callback keeps `this`, which holds because the machine can be neither copied
// nor moved.
DesktopMachine::DesktopMachine(OpenKey, DesktopOptions options)
    : options_(std::move(options)),
      links_("xdg-open", [this](const std::string& url) { report(runtime::OutputEvent::text("url", url)); })
{
    const auto sources = PathSources::ofProcess();
    paths_.package = common::packageFolder(sources.packageVariable, sources.executable);
    paths_.data = options_.dataDir ? *options_.dataDir : dataFolder(sources);
    documents_ = documentsFolder(sources);
    // A folder that cannot be created does not stop the start; the error is dropped on purpose.
    std::error_code ignored;
    std::filesystem::create_directories(paths_.data, ignored);

    // The sound device is looked for while the window opens: where there is none, SDL can spend a good part of
    // the start-up trying its drivers.
    const auto search = [](void* data) -> int {
        // Runs on the search thread and touches just `clock_`, which is built before the
        // constructor's body begins, and `audioFound_`, which no other thread may read until the
        // search has been joined.
        auto& self = *static_cast<DesktopMachine*>(data);
        std::string audioError;
        self.audioFound_ = MixerAudioDevice::open(self.clock_, audioError);
        return 0;
    };
    audioSearch_ = SDL_CreateThread(search, "sound device", this);
    // No thread could be started, so the search runs here and the window waits for it.
    // `audioSearch_` stays null, which tells `takeAudio` and the destructor that there is nothing
    // to join.
    if (audioSearch_ == nullptr) {
        search(this);
    }
    // Reserves an event type of the app's own for `wake`. The translator has no case for it, so it
    // ends a wait without producing any input.
    wakeEvent_ = SDL_RegisterEvents(1);
    // Needs `paths_.data` filled in above, as the device's identity is kept there.
    extensions_ =
        common::makeMachineExtensions({deviceId(paths_.data), PACKAGE_NAME},
                                      [trace = options_.trace](std::string_view tag, std::string_view message) {
                                          // A player's terminal stays quiet; the system log is for whoever traces the
                                          // run.
                                          if (trace) {
                                              fmt::print(stderr, "{}: {}\n", tag, message);
                                          }
                                      });
}

void DesktopMachine::takeAudio()
{
    // Joining makes the thread's write to `audioFound_` visible here. SDL frees the thread in the
    // wait, so the pointer is cleared to keep the destructor from waiting on it again.
    if (audioSearch_ != nullptr) {
        SDL_WaitThread(audioSearch_, nullptr);
        audioSearch_ = nullptr;
    }
    audio_ = std::move(audioFound_);
    if (!audio_) {
        // The game plays on in silence; positions and endings still follow the clock.
        audio_ = std::make_unique<runtime::NullAudioDevice>(clock_);
    }
}

// The order matters. The search writes into this object, so it is joined first; then sound and
// main window go, and SDL's video part last, since the window belongs to it. Left to the members'
// own destruction, the window would be closed after its video system.
DesktopMachine::~DesktopMachine()
{
    if (audioSearch_ != nullptr) {
        SDL_WaitThread(audioSearch_, nullptr);
    }
    audioFound_.reset();
    audio_.reset();
    main_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<runtime::Window> DesktopMachine::openWindow(const std::string& title, int width, int height)
{
    std::string error;
    auto window = GlWindow::open({title, width, height, false, true, false}, options_.compositor, error);
    if (!window) {
        report(runtime::OutputEvent::text("log", "cannot open a second window: " + error));
    }
    // Done after a failure too, so that the main window is the current one again however the
    // opening went.
    main_->makeCurrent();
    return window;
}

// Looks the window up afresh at each call, so an event still queued for a closed window finds
// nothing and can be dropped. On a screen of double density a window 1024 by 600 units large
// reports 2048 by 1200 pixels.
std::optional<runtime::ResizeInput> DesktopMachine::geometry(std::uint32_t window)
{
    SDL_Window* sdl = SDL_GetWindowFromID(window);
    if (!sdl) {
        return std::nullopt;
    }
    runtime::ResizeInput size;
    SDL_GetWindowSize(sdl, &size.width, &size.height);
    SDL_GL_GetDrawableSize(sdl, &size.pixelWidth, &size.pixelHeight);
    return size;
}

std::vector<runtime::WindowInput> DesktopMachine::takeInput()
{
    std::vector<runtime::WindowInput> input;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        translator_->translate(event, input);
    }
    // Settled once for the whole batch and not after each event: a focus lost by one window and
    // gained by another in the same batch then cancels out.
    translator_->settle(input);
    if (options_.trace) {
        for (const auto& each : input) {
            trace(each);
        }
    }
    return input;
}

void DesktopMachine::waitForInput(std::optional<double> untilMs)
{
    if (!untilMs) {
        // Null leaves the event in the queue, where the next `takeInput` finds it.
        SDL_WaitEvent(nullptr);
        return;
    }
    const double left = *untilMs - clock_.nowMs();
    if (left <= 0) {
        return;
    }
    // Rounded up, because 0.4 ms cut down to 0 would return at once and leave the caller spinning
    // until the deadline; it waits 1 ms instead.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(left)));
}

// SDL accepts pushed events from any thread, so another thread can end a wait of the main one this
// way.
void DesktopMachine::wake()
{
    SDL_Event event{};
    event.type = wakeEvent_;
    SDL_PushEvent(&event);
}

std::vector<runtime::NetworkInterface> DesktopMachine::networkInterfaces() const
{
    return listNetworkInterfaces();
}

std::optional<std::filesystem::path> DesktopMachine::savePicture(const std::string& fileName,
                                                                 std::span<const std::uint8_t> encoded)
{
    auto saved = common::savePictureInto(documents_, fileName, encoded);
    // Reported whether or not the picture was written; `saved` tells the two apart.
    report({runtime::OutputKinds::PICTURE, {{"name", fileName}, {"saved", saved.has_value()}}});
    return saved;
}

void DesktopMachine::report(runtime::OutputEvent event)
{
    if (options_.trace) {
        fmt::print(stderr, "glimmerhall: {}\n", event.toJson().dump());
    } else if (event.isProblem() && event.kind != runtime::OutputKinds::ERROR) {
        // A player with no trace still hears of what went wrong, a failed save above all; the run loop has
        // already printed the errors that escaped a handler.
        fmt::print(stderr, "glimmerhall: {}\n", event.fields.value("text", ""));
    }
}

// Inputs of the main window carry no suffix; one of another window reads like "pointer press 10 20
// (window 2)".
void DesktopMachine::trace(const runtime::WindowInput& input) const
{
    fmt::print(stderr, "glimmerhall: input {}{}\n", describe(input.event),
               input.window == main_->id() ? "" : fmt::format(" (window {})", input.window));
}

}  // namespace platform::desktop
