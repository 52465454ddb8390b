#pragma once
/// The container that takes input: it draws vector `Graphics` beneath its children, and may have a hit area
/// that stands in for its own drawing and children when the pointer is tested.

#include "runtime/display/Container.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/GraphicsRaster.h"

namespace runtime {

class Sprite : public Container {
public:
    Sprite();

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    /// The object whose drawn content is this sprite's hit region. It may stand in the tree (where it stands
    /// counts) or outside it (placed inside this sprite); null returns to the sprite's own content.
    void setHitArea(const Ref<DisplayObject>& area) { hitArea_ = area; }
    const DisplayObject* hitArea() const override { return hitArea_.get(); }

protected:
    void drawContent(RenderContext& context) const override;
    Rect contentBounds() const override { return graphics_.bounds(); }
    bool hitsContent(Point local) const override { return graphics_.hits(local); }
    bool interactive() const override { return true; }
    void leftStage() override { raster_.release(); }

private:
    Graphics graphics_;
    mutable GraphicsRaster raster_;
    Ref<DisplayObject> hitArea_;
};

}  // namespace runtime
