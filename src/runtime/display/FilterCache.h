#pragma once
/// The filtered picture of an object with filters, kept until the object or anything under it changes, so that
/// a glowing item that merely moves is not blurred again every frame.

#include <memory>

#include "runtime/render/Compositor.h"
#include "runtime/render/Geometry.h"

namespace runtime {

class FilterCache {
public:
    /// The filtered layer, in target pixels: `texture`'s pixel (0, 0) lies at `origin`.
    std::shared_ptr<Texture> texture;
    Point origin;
    /// The object's matrix to target pixels when it was made; a whole-pixel move keeps it valid.
    Matrix matrix;
    /// The compositor that made it: a picture's `draw` uses another.
    const Compositor* compositor = nullptr;

    /// Whether the cache can be drawn for an object now placed by `now`, and how far it moved.
    bool fits(const Matrix& now, const Compositor& target, Point& shift) const
    {
        if (!texture || compositor != &target) {
            return false;
        }
        if (now.a != matrix.a || now.b != matrix.b || now.c != matrix.c || now.d != matrix.d) {
            return false;
        }
        shift = {now.tx - matrix.tx, now.ty - matrix.ty};
        return shift.x == std::floor(shift.x) && shift.y == std::floor(shift.y);
    }
};

}  // namespace runtime
