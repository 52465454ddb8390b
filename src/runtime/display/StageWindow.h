#pragma once
/// What a stage asks of the window it shows in: its size, the cursor, full screen and the requests a device may
/// honour. Every machine window is one; a test hands in a small fake.

#include "runtime/display/Orientation.h"

namespace runtime {

enum class Cursor { Arrow, Hand, Text };

class StageWindow {
public:
    virtual ~StageWindow() = default;

    /// Size in logical units, and in pixels (larger on a high-density screen).
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;

    virtual void setFullScreen(bool on) = 0;
    virtual bool fullScreen() const = 0;
    virtual void setCursor(Cursor cursor) = 0;
    /// Keeps the screen from dimming while set.
    virtual void setKeepAwake(bool on) = 0;
    /// A request to turn the screen; a desktop window cannot, and ignores it.
    virtual void setOrientation(Orientation orientation) = 0;
    /// Whether the device turns the screen at all; only then is a request to turn it worth making.
    virtual bool turns() const { return false; }
};

}  // namespace runtime
