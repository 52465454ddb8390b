#pragma once
/// Shows a picture (or a part of it) at its density, so that 2x art covers half as many stage units as it has
/// pixels. Like other art, it takes no input: a click on it is a click on its nearest ancestor that does.

#include <optional>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Picture.h"

namespace runtime {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(Ref<Picture> picture = nullptr, bool smoothing = false);
    ~Bitmap() override;

    const Ref<Picture>& picture() const { return picture_; }
    void setPicture(Ref<Picture> picture);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool smoothing);
    /// Shows only this part of the picture (its stage units), with the part's corner at the bitmap's origin.
    const std::optional<Rect>& part() const { return part_; }
    void setPart(std::optional<Rect> part);

    /// The picture's pixels changed; Picture calls it for every bitmap that shows it.
    void pictureChanged() { invalidate(); }

protected:
    void created() override;
    void drawContent(RenderContext& context) const override;
    Rect contentBounds() const override;
    void enteredStage() override;
    void leftStage() override;

private:
    Rect shownArea() const;

    Ref<Picture> picture_;
    bool smoothing_;
    std::optional<Rect> part_;
};

}  // namespace runtime
