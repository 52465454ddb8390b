/*
 * Opens real desktop machines under controlled environment variables and checks how they behave
 * when the display, the sound device or tracing is absent. ScopedVariable has to set the SDL
 * driver names before DesktopMachine::open runs, because they are what steers the machine to
 * offscreen video and to a sound device that does not exist. The log tests open one machine
 * untraced and one traced in the same data folder, and compare what reaches standard error. Folder
 * names carry the process id, so that test processes running side by side do not share data.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include "platform/desktop/DesktopMachine.h"
#include "runtime/audio/ToneOgg.h"
#include "runtime/machine/OutputEvent.h"
#include "runtime/render/GlCompositor.h"

namespace platform::desktop {
namespace {

/// Sets an environment variable for the length of a test and puts the old value back.
class ScopedVariable {
public:
    // A null value removes the variable for the length of the test, which is different from
    // setting it to empty text.
    ScopedVariable(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) {
            // The old text is copied before the variable changes, because the pointer from getenv
            // may not survive a later setenv or unsetenv.
            old_ = old;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedVariable()
    {
        // An empty optional means the variable did not exist before, so it is removed again
        // instead of being left behind as empty text.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Held as a bare pointer and used again in the destructor, so the name must outlive this
    // object; the tests pass string literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DesktopMachine, WithoutADisplayItSaysSoInsteadOfGoingOffscreen)
{
    // With no display of either kind and no driver named, open has nothing to draw on and must
    // return null with a message.
    ScopedVariable display("DISPLAY", nullptr);
    ScopedVariable wayland("WAYLAND_DISPLAY", nullptr);
    ScopedVariable driver("SDL_VIDEODRIVER", nullptr);
    std::string error;
    EXPECT_EQ(DesktopMachine::open({}, error), nullptr);
    EXPECT_EQ(error, "no display: set DISPLAY or use the headless driver");
}

TEST(DesktopMachine, WithoutASoundDeviceItPlaysOnInSilence)
{
    ScopedVariable video("SDL_VIDEODRIVER", "offscreen");
    ScopedVariable audio("SDL_AUDIODRIVER", "no-such-sound-device");
    const auto data = std::filesystem::temp_directory_path() / ("desktop-machine-test-" + std::to_string(getpid()));
    DesktopOptions options;
    options.dataDir = data;
    options.compositor = [](runtime::FramePresenter present) {
        return std::make_unique<runtime::GlCompositor>(std::move(present));
    };
    std::string error;
    auto machine = DesktopMachine::open(std::move(options), error);
    ASSERT_TRUE(machine) << error;
    auto& device = machine->audio();
    // The missing device does not make open fail: sounds still load, get a channel and advance,
    // but the device reports that nobody can hear them.
    EXPECT_FALSE(device.audible());
    const auto sound = device.load(testing_audio::toneOggMs(200), "chime");
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->lengthMs(), 200, 1);
    const auto channel = device.play(sound, {50, 0, 1, 0});
    ASSERT_TRUE(channel);
    // Playing started 50 ms into the 200 ms sound. The tolerance of 20 ms allows for the real time
    // that passes between the two calls.
    EXPECT_NEAR(device.positionMs(*channel), 50, 20);
    EXPECT_NE(device.nextEndMs(), std::nullopt);
    // The machine goes before its data folder does, so that nothing it still holds or writes there
    // meets a deleted folder.
    machine.reset();
    std::filesystem::remove_all(data);
}

/// A machine drawing offscreen into `data`, with its trace on or off.
std::unique_ptr<DesktopMachine> openWithTrace(const std::filesystem::path& data, bool trace, std::string& error)
{
    // The callers set the SDL variables first; this helper leaves the environment alone. On
    // failure it returns null and the reason is in `error`.
    DesktopOptions options;
    options.dataDir = data;
    options.trace = trace;
    options.compositor = [](runtime::FramePresenter present) {
        return std::make_unique<runtime::GlCompositor>(std::move(present));
    };
    return DesktopMachine::open(std::move(options), error);
}

TEST(DesktopMachine, TheSystemLogReachesStandardErrorOnlyWhenTraced)
{
    ScopedVariable video("SDL_VIDEODRIVER", "offscreen");
    ScopedVariable audio("SDL_AUDIODRIVER", "no-such-sound-device");
    const auto data = std::filesystem::temp_directory_path() / ("desktop-log-test-" + std::to_string(getpid()));
    for (const bool trace : {false, true}) {
        std::string error;
        auto machine = openWithTrace(data, trace, error);
        ASSERT_TRUE(machine) << error;
        const auto tools = machine->extensions().find("com.talvik.wrappertools");
        ASSERT_TRUE(tools);
        ::testing::internal::CaptureStderr();
        // Capturing begins after the machine has opened, so start-up messages stay out of the
        // exact comparison below. The tag and message are joined as "tag: message" with a line
        // end.
        tools->invoke("logDebug", {"ZKGameWrapper", "immediateStartup()"});
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), trace ? "ZKGameWrapper: immediateStartup()\n" : "");
    }
    std::filesystem::remove_all(data);
}

TEST(DesktopMachine, AProblemReachesStandardErrorUntracedAndAnOrdinaryLogLineOnlyWhenTraced)
{
    ScopedVariable video("SDL_VIDEODRIVER", "offscreen");
    ScopedVariable audio("SDL_AUDIODRIVER", "no-such-sound-device");
    const auto data = std::filesystem::temp_directory_path() / ("desktop-problem-test-" + std::to_string(getpid()));
    for (const bool trace : {false, true}) {
        std::string error;
        auto machine = openWithTrace(data, trace, error);
        ASSERT_TRUE(machine) << error;
        ::testing::internal::CaptureStderr();
        machine->report(runtime::OutputEvent::text(runtime::OutputKinds::LOG, "Load game..."));
        machine->report(runtime::OutputEvent::problem("The progress of Fernhollow could not be saved: disk full"));
        const std::string printed = ::testing::internal::GetCapturedStderr();
        // The text is searched for instead of compared whole, because with tracing on the ordinary
        // log line is printed as well.
        EXPECT_NE(printed.find("The progress of Fernhollow could not be saved: disk full"), std::string::npos)
            << "trace " << trace << ": " << printed;
        // Found must equal traced: the ordinary line has to be absent in the first pass and
        // present in the second.
        EXPECT_EQ(printed.find("Load game...") != std::string::npos, trace) << "trace " << trace << ": " << printed;
    }
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace platform::desktop
