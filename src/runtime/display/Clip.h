#pragma once
/// A container with numbered frames (the first is 1) and labels, built from frame descriptions: each frame lists
/// the children it shows, placed with a matrix and a colour. A child whose name the previous frame also has stays
/// the same object, and may glide to its new place over the frame's time instead of jumping. A playing clip
/// advances on its stage's "enterFrame" at its own frame rate, looping unless told not to.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Sprite.h"

namespace runtime {

/// One child of one frame.
struct FramePlacement {
    std::string name;
    /// Makes the child when a frame brings it in.
    std::function<Ref<DisplayObject>()> make;
    Matrix matrix;
    ColorTransform color;
    /// Moves from where it stood in the previous frame over this frame's time.
    bool glide = false;
};

struct FrameDescription {
    std::string label;
    std::vector<FramePlacement> children;
};

namespace ClipEvents {
/// Posted (as a `DataEvent<int>` with the frame number) each time the clip shows another frame.
inline constexpr std::string_view FRAME_ENTERED = "frameEntered";
}  // namespace ClipEvents

class Clip : public Sprite {
public:
    /// A `frameRate` of 0 follows the stage's.
    explicit Clip(std::vector<FrameDescription> frames, double frameRate = 0);

    int currentFrame() const { return current_; }
    int totalFrames() const { return static_cast<int>(frames_.size()); }
    /// The label of the current frame or, failing that, of the nearest labelled frame before it.
    std::string currentLabel() const;
    bool playing() const { return playing_; }

    void play();
    void stop();
    /// Frames are clamped to 1..totalFrames(); an unknown label throws std::invalid_argument.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);

    double frameRate() const { return frameRate_; }
    void setFrameRate(double framesPerSecond) { frameRate_ = framesPerSecond > 0 ? framesPerSecond : 0; }
    /// Whether a playing clip goes from its last frame back to its first (it stops at the last otherwise).
    bool loops() const { return loops_; }
    void setLoops(bool loops) { loops_ = loops; }

protected:
    void created() override;
    void enteredStage() override;
    void leftStage() override;

private:
    struct Glide {
        Weak<DisplayObject> object;
        Matrix from;
        Matrix to;
    };

    void onEnterFrame();
    void show(int frame);
    int frameOfLabel(std::string_view label) const;
    double effectiveRate() const;

    std::vector<FrameDescription> frames_;
    double frameRate_;
    int current_ = 0;
    bool playing_ = true;
    bool loops_ = true;
    double lastTickMs_ = -1;
    double pendingMs_ = 0;
    /// The children this clip's frames made, by name; others added by code are left alone.
    std::vector<std::pair<std::string, Weak<DisplayObject>>> made_;
    std::vector<Glide> glides_;
};

}  // namespace runtime
