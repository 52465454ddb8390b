/*
 * Gives tests a window with no platform behind it: what the stage sets is stored, and the test
 * reads it back through the getters. The size and density come from the constructor or a later
 * resize, and the pixel sizes are worked out from them at each call, so the two can't drift apart.
 */
#pragma once
/// A window that only remembers what the stage asked of it.

#include <optional>

#include "runtime/display/StageWindow.h"

namespace runtime::testing {

class FakeWindow : public StageWindow {
public:
    FakeWindow(int width = 1024, int height = 600, double density = 1)
        : width_(width), height_(height), density_(density)
    {
    }

    void resize(int width, int height, double density = 1)
    {
        width_ = width;
        height_ = height;
        density_ = density;
    }

    int width() const override { return width_; }
    int height() const override { return height_; }
    // The cast cuts off a fraction: 512 at density 2 gives 1024 pixels, 333 at 1.5 gives 499.
    int pixelWidth() const override { return static_cast<int>(width_ * density_); }
    int pixelHeight() const override { return static_cast<int>(height_ * density_); }
    void setFullScreen(bool on) override { fullScreen_ = on; }
    bool fullScreen() const override { return fullScreen_; }
    void setCursor(Cursor cursor) override { cursor_ = cursor; }
    void setKeepAwake(bool on) override { keepAwake_ = on; }
    void setOrientation(Orientation orientation) override { orientation_ = orientation; }
    bool turns() const override { return turns_; }
    /// Makes the window one of a device that turns its screen.
    void setTurns(bool turns) { turns_ = turns; }

    Cursor cursor() const { return cursor_; }
    bool keepAwake() const { return keepAwake_; }
    std::optional<Orientation> orientation() const { return orientation_; }

private:
    int width_;
    int height_;
    double density_;
    bool fullScreen_ = false;
    Cursor cursor_ = Cursor::Arrow;
    bool keepAwake_ = false;
    // Empty until an orientation is asked for, so a test can tell that no request came.
    std::optional<Orientation> orientation_;
    bool turns_ = false;
};

}  // namespace runtime::testing
