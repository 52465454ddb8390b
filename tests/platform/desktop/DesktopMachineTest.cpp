#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/desktop/DesktopMachine.h"

namespace platform::desktop {
namespace {

/// Sets an environment variable for the length of a test and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) {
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
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DesktopMachine, WithoutADisplayItSaysSoInsteadOfGoingOffscreen)
{
    ScopedVariable display("DISPLAY", nullptr);
    ScopedVariable wayland("WAYLAND_DISPLAY", nullptr);
    ScopedVariable driver("SDL_VIDEODRIVER", nullptr);
    std::string error;
    EXPECT_EQ(DesktopMachine::open({}, error), nullptr);
    EXPECT_EQ(error, "no display: set DISPLAY or use the headless driver");
}

}  // namespace
}  // namespace platform::desktop
