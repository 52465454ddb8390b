#pragma once
/// The one seam between the app and the machine it runs on. The desktop platform gives real windows, input, sound
/// and time; the headless one a virtual clock, an offscreen surface and recorded output, so that a run driven by
/// the same commands and seed replays exactly.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/input/InputEvent.h"
#include "runtime/machine/NetworkInterface.h"
#include "runtime/machine/OutputEvent.h"

namespace runtime {

class Clock;
class Window;
class AudioDevice;
class LinkOpener;
class NativeExtensions;

/// Input as it arrives, with the window it arrived in.
struct WindowInput {
    std::uint32_t window = 0;
    InputEvent event;
};

struct MachinePaths {
    /// Where the package lies: descriptors, module files and plain packaged files.
    std::filesystem::path package;
    /// Where named stores, app storage and downloads live (the XDG data folder on the desktop).
    std::filesystem::path data;
};

class Machine {
public:
    virtual ~Machine() = default;

    virtual Clock& clock() = 0;
    virtual const MachinePaths& paths() const = 0;

    /// The main window, open from the machine's start at the size it was asked for.
    virtual Window& mainWindow() = 0;
    /// A further tool window of fixed size beside the main one (the desktop test console); null where the machine
    /// has none. Closing it by hand arrives as `WindowClosedInput`.
    virtual std::unique_ptr<Window> openWindow(const std::string& title, int width, int height) = 0;

    /// Input that has arrived since the last call, in order.
    virtual std::vector<WindowInput> takeInput() = 0;
    /// Sleeps until input arrives or the clock reaches `untilMs` (never, without one). Headless: returns at once.
    virtual void waitForInput(std::optional<double> untilMs) = 0;
    /// Wakes a `waitForInput` from another thread (a finished download).
    virtual void wake() = 0;

    /// Sound output; one that plays nothing when the machine has no sound device.
    virtual AudioDevice& audio() = 0;
    /// Opens web and store links outside the app.
    virtual LinkOpener& links() = 0;
    /// The native extensions this machine implements itself (the device's identity, the system log).
    virtual NativeExtensions& extensions() = 0;

    /// The machine's network interfaces with their hardware addresses, in the order the system gives them.
    virtual std::vector<NetworkInterface> networkInterfaces() const = 0;
    /// Writes an encoded picture into the user's documents folder as `fileName`, a plain name without folders,
    /// replacing a file of that name whole. Answers where it went, or nothing when it could not be written.
    virtual std::optional<std::filesystem::path> savePicture(const std::string& fileName,
                                                             std::span<const std::uint8_t> encoded) = 0;

    /// The arguments the app was invoked with, for invocation events.
    virtual const std::vector<std::string>& arguments() const = 0;

    /// Hands over something that left the app, for the record of a run (headless) or the trace (desktop).
    virtual void report(OutputEvent event) = 0;
};

}  // namespace runtime
