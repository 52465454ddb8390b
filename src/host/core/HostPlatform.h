#pragma once
/// What the host asks of the machine beyond the display tree: native extensions, links, the system log, the
/// developer trace, the errors that escape handlers, the clock and leaving. The app hands in one made over the
/// runtime's machine; tests hand in a recording one.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "bridge/Value.h"
#include "host/core/Delays.h"

namespace runtime {
class Stage;
}

namespace host {

class HostPlatform {
public:
    virtual ~HostPlatform() = default;

    /// Whether the build carries the extension and the machine has it.
    virtual bool hasExtension(std::string_view id) const = 0;
    /// Calls a function of a present extension; throws when the call fails.
    virtual bridge::Value callExtension(std::string_view id, std::string_view function, const bridge::Args& args) = 0;
    /// Opens a web or store link outside the app; false when it was refused or could not be opened.
    virtual bool openLink(const std::string& url) = 0;
    /// One line of the developer trace output.
    virtual void trace(std::string_view line) = 0;
    /// A line of the trace that tells of a failure, which the user is told of even when nobody traces the run.
    virtual void traceProblem(std::string_view line) { trace(line); }
    /// Calls `watcher` with each error that escapes a handler of the app, after the run has reported it; an empty
    /// one stops.
    virtual void watchErrors(const std::function<void(std::string_view text)>&) {}
    /// The app's running clock, in milliseconds.
    virtual double nowMs() const = 0;
    /// Ends the app once the current event has been handled.
    virtual void exitApp() = 0;
    /// A stage in a window of its own beside the app's, which the machine draws; null where there are no
    /// further windows.
    virtual runtime::Stage* openConsoleWindow(const std::string&, int, int) { return nullptr; }
    /// Brings that window in front of the others.
    virtual void raiseConsoleWindow() {}
    /// Reads a packaged plain file, on a later turn; nothing when it cannot be read.
    virtual DelayHandle readPackagedText(const std::string& name,
                                         std::function<void(std::optional<std::string> text)> done) = 0;
    /// A game state the hosted game reported, for the record of what left the app.
    virtual void reportState(std::string_view) {}
    /// Asks for the main window's size, in logical units.
    virtual void setWindowSize(int, int) {}
};

}  // namespace host
