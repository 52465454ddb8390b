#pragma once
/// Between our pictures and cairo's: both are premultiplied, but cairo keeps a pixel as one native 32-bit word
/// (alpha in the top byte) where an `Image` keeps bytes in RGBA order.

#include <cairo.h>

#include <memory>

#include "runtime/render/Image.h"

namespace runtime {

struct CairoSurfaceFree {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceFree>;

struct CairoFree {
    void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
};
using Cairo = std::unique_ptr<cairo_t, CairoFree>;

/// A cairo image surface holding a copy of `image`.
CairoSurface surfaceFromImage(const Image& image);
/// An `Image` holding a copy of the surface's pixels.
Image imageFromSurface(cairo_surface_t* surface);

}  // namespace runtime
