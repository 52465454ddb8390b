#pragma once
/// Vector art without children that takes no input: a clicked shape counts as a click on its nearest ancestor
/// that takes input.

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/GraphicsRaster.h"

namespace runtime {

class Shape : public DisplayObject {
public:
    Shape();

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

protected:
    void drawContent(RenderContext& context) const override;
    Rect contentBounds() const override { return graphics_.bounds(); }
    bool hitsContent(Point local) const override { return graphics_.hits(local); }
    void leftStage() override { raster_.release(); }

private:
    Graphics graphics_;
    mutable GraphicsRaster raster_;
};

}  // namespace runtime
