#pragma once
/// A window of the machine with a compositor that draws into it. The stage draws into the main window; the
/// desktop test console opens a second one.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/StageWindow.h"

namespace runtime {

class Compositor;

class Window : public StageWindow {
public:
    virtual std::uint32_t id() const = 0;

    /// Draws into this window. The compositor's frame ends by showing it.
    virtual Compositor& compositor() = 0;

    virtual void setTitle(const std::string& title) = 0;
    virtual void close() = 0;
};

}  // namespace runtime
