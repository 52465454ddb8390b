#pragma once
/// The root of the display tree, shown in one window (a stage can be made for any window: the main one, or the
/// test console's). It has the authored size (1024x600 for our games) and reports it in every scale mode but
/// no-scale, maps window pixels to stage units and folds that scale into what it draws, keeps the focus and the
/// drag, routes input, draws only what changed, and counts what lives on it. Drawing is in StageDrawing.cpp, input
/// in StageInput.cpp.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "runtime/display/Container.h"
#include "runtime/display/PointerDrag.h"
#include "runtime/display/StageLayout.h"
#include "runtime/display/StageWindow.h"
#include "runtime/input/InputEvent.h"
#include "runtime/render/Image.h"

namespace runtime {

class Compositor;
class InputRouter;

/// What lives on a stage, for the driver's `stats`.
struct StageStats {
    std::size_t nodes = 0;
    std::size_t listeners = 0;
};

/// Drawing quality: low draws every picture without smoothing.
enum class Quality { Low, Medium, High, Best };

class Stage : public Container {
public:
    static constexpr Size AUTHORED_SIZE{1024, 600};
    static constexpr double DEFAULT_FRAME_RATE = 60;

    explicit Stage(StageWindow& window, Size authored = AUTHORED_SIZE);
    ~Stage() override;

    StageWindow& window() const { return window_; }
    Size authoredSize() const { return authored_; }
    /// The authored size in every scale mode but no-scale, where it is the window's.
    double stageWidth() const { return layout().stageSize.width; }
    double stageHeight() const { return layout().stageSize.height; }

    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode);
    StageAlign align() const { return align_; }
    void setAlign(StageAlign align);
    Quality quality() const { return quality_; }
    void setQuality(Quality quality);
    double frameRate() const { return frameRate_; }
    void setFrameRate(double framesPerSecond);
    /// Requests passed on to the window. The stage keeps the orientation asked for, whether or not the device
    /// turns, so that a run shows what the host wanted.
    void setOrientation(Orientation orientation);
    void setKeepAwake(bool on) { window_.setKeepAwake(on); }
    /// The orientation asked for last; before any request, that of the authored size (landscape when wider).
    Orientation orientation() const;
    /// Whether the window can turn the screen (a phone can, a desktop window cannot).
    bool supportsOrientationChange() const { return window_.turns(); }
    /// The colour of the stage area; the bars around it, when the window's shape differs, are black.
    Rgba background() const { return background_; }
    void setBackground(Rgba colour);

    /// Where the stage lies in the window now.
    StageLayout layout() const;
    /// The part of the stage the window shows, in stage units: all of it when it is letterboxed or stretched, the
    /// part not cut off in no-border mode, and the whole window in no-scale mode.
    Rect shownArea() const;
    Point windowToStage(Point windowPixel) const { return layout().toStage(windowPixel); }
    Point stageToWindow(Point stagePoint) const { return layout().toWindow(stagePoint); }

    /// The object that gets keys and text; null gives them to the stage.
    DisplayObject* focus() const { return focus_.lock().get(); }
    void setFocus(DisplayObject* object);

    /// Posts "enterFrame" on the stage, then on each object on it that listens for its own; `nowMs` is the
    /// frame's time, which clips and others read back.
    void enterFrame(double nowMs);
    double frameTimeMs() const { return frameTimeMs_; }

    /// Draws what changed since the last frame, only there; false (and nothing drawn) when nothing changed.
    bool renderFrame(Compositor& compositor);
    /// Draws the whole stage afresh, using no cached filter results and leaving the change tracking alone: for a
    /// new target that must show everything at once, and for checking that partial frames add up.
    void renderWhole(Compositor& compositor);
    /// Makes the next frame draw everything (a new compositor, a lost surface).
    void invalidateAll() { everything_ = true; }

    /// Raw input from the platform, at `nowMs` on the app's clock.
    void handleInput(const InputEvent& input, double nowMs);
    /// What a pointer at `stagePoint` would reach: the stage itself when nothing else takes it.
    DisplayObject* hitTarget(Point stagePoint);
    /// A stage point where a tap would reach `object` (itself, or through its children by bubbling), sampled
    /// over its visible bounds; none when it is covered, hidden, off stage or takes no input.
    std::optional<Point> reachablePoint(const DisplayObject& object);
    /// What happens on a back key that no listener cancelled (the host leaves or goes back a screen).
    void setBackAction(std::function<void()> action) { backAction_ = std::move(action); }

    /// The object being dragged, if any.
    DisplayObject* dragged() const { return drag_.object(); }

    /// Display objects on this stage, the stage included, and the listeners they hold.
    StageStats stats() const;

protected:
    bool interactive() const override { return true; }

private:
    friend class DisplayObject;
    friend class Container;
    friend class InputRouter;

    void startDrag(DisplayObject& object, bool lockCenter, std::optional<Rect> limits);
    void stopDrag();
    /// Adds a stage area that must be drawn again (where something that went used to be).
    void addDamage(const Rect& area);
    /// Drops what the stage held about an object that has left it.
    void forget(const DisplayObject& object);
    void backDefault();
    void draw(Compositor& compositor, const StageLayout& place, PixelRect area, bool useCaches);

    StageWindow& window_;
    Size authored_;
    std::optional<Orientation> orientation_;
    ScaleMode scaleMode_ = ScaleMode::ShowAll;
    StageAlign align_ = StageAlign::Center;
    Quality quality_ = Quality::High;
    double frameRate_ = DEFAULT_FRAME_RATE;
    Rgba background_{255, 255, 255, 255};
    static constexpr Rgba LETTERBOX{0, 0, 0, 255};
    double frameTimeMs_ = 0;
    Rect pendingDamage_;
    bool everything_ = true;
    StageLayout lastLayout_;
    PixelRect lastWindow_;
    PointerDrag drag_;
    Weak<DisplayObject> focus_;
    std::function<void()> backAction_;
    std::unique_ptr<InputRouter> input_;
};

}  // namespace runtime
