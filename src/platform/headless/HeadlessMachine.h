#pragma once
/// The machine of recorded runs and of the driver: a clock that moves only when told, offscreen windows drawn by
/// Mesa's software GL ES, input that a script hands in, and a record of everything that left the app. The same
/// script and seed give the same run. It needs no display and nothing of the desktop.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/HeadlessWindow.h"
#include "platform/headless/OffscreenDisplay.h"
#include "platform/headless/RecordingAudioDevice.h"
#include "platform/headless/ReportingLinkOpener.h"
#include "runtime/extensions/NativeExtensions.h"
#include "runtime/machine/Machine.h"
#include "runtime/time/Clock.h"

namespace platform::headless {

struct HeadlessOptions {
    int width = 1024;  // of the main window, in pixels (an offscreen window has one pixel to the unit)
    int height = 600;
    runtime::MachinePaths paths;
    std::vector<std::string> arguments;
    runtime::CompositorFactory compositor;
    /// What the machine answers for its network interfaces: by default one wired card, the same in every run.
    std::vector<runtime::NetworkInterface> networkInterfaces = {
        {"eth0", "02:00:00:00:00:01", {"10.0.2.15"}, true, false}};
};

class HeadlessMachine : public runtime::Machine {
public:
    /// Opens the offscreen main window; null, with the reason in `error`, when no GL ES context can be had.
    static std::unique_ptr<HeadlessMachine> open(HeadlessOptions options, std::string& error);

    class OpenKey {
        friend class HeadlessMachine;
        OpenKey() = default;
    };
    HeadlessMachine(OpenKey, HeadlessOptions options);
    ~HeadlessMachine() override;
    HeadlessMachine(const HeadlessMachine&) = delete;
    HeadlessMachine& operator=(const HeadlessMachine&) = delete;

    runtime::Clock& clock() override { return clock_; }
    runtime::ManualClock& manualClock() { return clock_; }
    const runtime::MachinePaths& paths() const override { return options_.paths; }
    runtime::Window& mainWindow() override { return *main_; }
    std::unique_ptr<runtime::Window> openWindow(const std::string& title, int width, int height) override;
    std::vector<runtime::WindowInput> takeInput() override;
    void waitForInput(std::optional<double>) override {}
    void wake() override {}
    runtime::AudioDevice& audio() override { return audio_; }
    runtime::LinkOpener& links() override { return links_; }
    runtime::NativeExtensions& extensions() override { return *extensions_; }
    std::vector<runtime::NetworkInterface> networkInterfaces() const override { return options_.networkInterfaces; }
    /// Into the data folder's "documents", recorded as a picture event.
    std::optional<std::filesystem::path> savePicture(const std::string& fileName,
                                                     std::span<const std::uint8_t> encoded) override;
    const std::vector<std::string>& arguments() const override { return options_.arguments; }
    void report(runtime::OutputEvent event) override { output_.push_back(std::move(event)); }

    /// Queues input as if it arrived in the main window.
    void pushInput(runtime::InputEvent event);
    void pushInput(std::uint32_t window, runtime::InputEvent event);
    /// Everything that left the app since the last call, in order.
    std::vector<runtime::OutputEvent> takeOutput();

private:
    HeadlessOptions options_;
    runtime::ManualClock clock_;
    RecordingAudioDevice audio_;
    ReportingLinkOpener links_;
    std::unique_ptr<runtime::ExtensionSet> extensions_;
    OffscreenDisplay display_;
    std::uint32_t nextWindowId_ = 1;
    std::unique_ptr<HeadlessWindow> main_;
    std::deque<runtime::WindowInput> input_;
    /// The main window's size as last reported, so that a resize the app asked for arrives as input.
    runtime::ResizeInput shownSize_;
    std::vector<runtime::OutputEvent> output_;
};

}  // namespace platform::headless
