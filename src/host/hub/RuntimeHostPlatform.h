#pragma once
/// The host's platform over the run's machine: extensions through the configuration's list, links through the
/// machine's opener, the developer trace and game states into the record of what left the app, the errors the
/// loop met, the console in a window of its own, packaged texts read on a later turn, and leaving through the
/// loop.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/core/Delays.h"
#include "host/core/HostPlatform.h"
#include "runtime/extensions/ExtensionBridge.h"
#include "runtime/machine/Machine.h"
#include "runtime/machine/Runner.h"
#include "runtime/machine/Window.h"

namespace runtime {
class Stage;
}

namespace host {

class RuntimeHostPlatform : public HostPlatform {
public:
    /// `listed` answers the extensions the descriptor lists, once it has been read.
    RuntimeHostPlatform(runtime::Machine& machine, runtime::Runner& runner, Delays& delays,
                        std::function<std::vector<std::string>()> listed);
    ~RuntimeHostPlatform() override;

    bool hasExtension(std::string_view id) const override;
    bridge::Value callExtension(std::string_view id, std::string_view function, const bridge::Args& args) override;
    bool openLink(const std::string& url) override;
    void trace(std::string_view line) override;
    void traceProblem(std::string_view line) override;
    void reportState(std::string_view state) override;
    void watchErrors(const std::function<void(std::string_view)>& watcher) override;
    double nowMs() const override;
    void exitApp() override;
    runtime::Stage* openConsoleWindow(const std::string& title, int width, int height) override;
    void raiseConsoleWindow() override;
    DelayHandle readPackagedText(const std::string& name,
                                 std::function<void(std::optional<std::string>)> done) override;
    void setWindowSize(int width, int height) override;

    /// Posts the extensions' queued status events; the loop calls it every turn.
    void poll();
    /// The extensions the descriptor lists, found first when the settings have been read.
    runtime::ExtensionBridge& extensions() const;

private:
    runtime::Machine& machine_;
    runtime::Runner& runner_;
    Delays& delays_;
    std::function<std::vector<std::string>()> listed_;
    mutable std::unique_ptr<runtime::ExtensionBridge> extensions_;
    std::unique_ptr<runtime::Window> consoleWindow_;
    runtime::Ref<runtime::Stage> consoleStage_;
};

}  // namespace host
