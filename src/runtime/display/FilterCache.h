#pragma once
/// The filtered picture of an object with filters, kept until the object or anything under it changes, so that
/// a glowing item that merely moves is not blurred again every frame. The unfiltered layer is kept beside it, so
/// that a filter that tweens (a room blurring away) filters the same layer again instead of drawing the whole
/// subtree anew every frame. A masked object without filters keeps its drawn layer here too, and its mask's. A layer
/// drawn at a reduced resolution (see TreeRenderer) keeps its own pixel sizes.

#include <memory>

#include "runtime/render/Compositor.h"
#include "runtime/render/Geometry.h"

namespace runtime {

class FilterCache {
public:
    /// The object drawn unfiltered, in target pixels: `source`'s pixel (0, 0) lies at `area`'s corner.
    std::shared_ptr<Texture> source;
    PixelRect area;
    /// How many times smaller than the target the layer was drawn: the result is drawn that much larger.
    double reduction = 1;
    /// The filtered layer, in target pixels: `texture`'s pixel (0, 0) lies at `origin`. Null once the filters
    /// changed, until `source` is filtered again.
    std::shared_ptr<Texture> texture;
    Point origin;
    /// The object's matrix to target pixels when it was made; a whole-pixel move keeps it valid.
    Matrix matrix;
    /// The colour the layer was drawn with: a masked object's layer holds its colour, a filtered one's does not.
    ColorTransform color;
    /// A masked object's mask drawn into a layer of `maskArea`, and the mask's matrix to target pixels then. Null
    /// until drawn, and once the mask or anything in it changed.
    std::shared_ptr<Texture> maskLayer;
    PixelRect maskArea;
    Matrix maskMatrix;
    /// The layer shown through the mask's layer, as drawn into a layer of `area` itself; null until both stood
    /// still for a frame, and once either changed.
    std::shared_ptr<Texture> masked;
    /// The compositor that made it: a picture's `draw` uses another.
    const Compositor* compositor = nullptr;

    /// Whether the layer can be used for an object now placed by `now`, and how far it moved.
    bool fits(const Matrix& now, const Compositor& target, Point& shift) const
    {
        if (!source || compositor != &target) {
            return false;
        }
        if (now.a != matrix.a || now.b != matrix.b || now.c != matrix.c || now.d != matrix.d) {
            return false;
        }
        shift = {now.tx - matrix.tx, now.ty - matrix.ty};
        return shift.x == std::floor(shift.x) && shift.y == std::floor(shift.y);
    }

    /// The filters changed: the layer stays, its filtered result goes.
    void filtersChanged() { texture.reset(); }
    /// The mask changed: the object's layer stays, the mask's goes.
    void maskChanged()
    {
        maskLayer.reset();
        masked.reset();
    }
};

}  // namespace runtime
