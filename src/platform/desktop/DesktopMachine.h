#pragma once
/// The machine of the desktop app: an SDL window with a GL ES 2 context, mouse, touch and keys, SDL_mixer
/// sound (silence when there is no sound device), real time, the XDG data folder and the system's link opener.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL2/SDL_thread.h>

#include "platform/desktop/DesktopPaths.h"
#include "platform/desktop/EventTranslator.h"
#include "platform/desktop/GlWindow.h"
#include "platform/desktop/RealClock.h"
#include "platform/desktop/SystemLinkOpener.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/extensions/NativeExtensions.h"
#include "runtime/machine/Machine.h"

namespace platform::desktop {

struct DesktopOptions {
    std::string title = "Glimmerhall";
    int width = 1024;  // logical units of the main window
    int height = 600;
    std::optional<std::filesystem::path> dataDir;  // instead of the XDG data folder
    std::vector<std::string> arguments;
    /// Writes every input and every output event, and the system log, to standard error, one line each.
    bool trace = false;
    runtime::CompositorFactory compositor;
};

class DesktopMachine : public runtime::Machine {
public:
    /// Opens the main window and the sound device. Null with one clear message in `error` when there is no
    /// display to open a window on: SDL would otherwise draw into an invisible offscreen window, silently.
    static std::unique_ptr<DesktopMachine> open(DesktopOptions options, std::string& error);

    class OpenKey {
        friend class DesktopMachine;
        OpenKey() = default;
    };
    DesktopMachine(OpenKey, DesktopOptions options);
    ~DesktopMachine() override;
    DesktopMachine(const DesktopMachine&) = delete;
    DesktopMachine& operator=(const DesktopMachine&) = delete;

    runtime::Clock& clock() override { return clock_; }
    const runtime::MachinePaths& paths() const override { return paths_; }
    runtime::Window& mainWindow() override { return *main_; }
    std::unique_ptr<runtime::Window> openWindow(const std::string& title, int width, int height) override;
    std::vector<runtime::WindowInput> takeInput() override;
    void waitForInput(std::optional<double> untilMs) override;
    void wake() override;
    runtime::AudioDevice& audio() override { return *audio_; }
    runtime::LinkOpener& links() override { return links_; }
    runtime::NativeExtensions& extensions() override { return *extensions_; }
    std::vector<runtime::NetworkInterface> networkInterfaces() const override;
    std::optional<std::filesystem::path> savePicture(const std::string& fileName,
                                                     std::span<const std::uint8_t> encoded) override;
    const std::vector<std::string>& arguments() const override { return options_.arguments; }
    void report(runtime::OutputEvent event) override;

private:
    static std::optional<runtime::ResizeInput> geometry(std::uint32_t window);
    void trace(const runtime::WindowInput& input) const;
    /// Waits for the sound device being looked for; the silent one stands in where there is none.
    void takeAudio();

    DesktopOptions options_;
    RealClock clock_;
    runtime::MachinePaths paths_;
    std::filesystem::path documents_;
    std::unique_ptr<GlWindow> main_;
    std::unique_ptr<EventTranslator> translator_;
    std::unique_ptr<runtime::AudioDevice> audio_;
    /// The thread that looks for the sound device while `open` opens the window, and what it found, until
    /// `takeAudio`. An SDL thread, since SDL frees what it keeps for a thread only for threads of its own.
    SDL_Thread* audioSearch_ = nullptr;
    std::unique_ptr<runtime::AudioDevice> audioFound_;
    std::unique_ptr<runtime::ExtensionSet> extensions_;
    SystemLinkOpener links_;
    std::uint32_t wakeEvent_ = 0;
};

}  // namespace platform::desktop
