#pragma once
/// Laid-out text drawn into pixels: what a text field turns into a texture, at the resolution it is shown at.

#include "runtime/render/Geometry.h"
#include "runtime/render/Image.h"
#include "runtime/text/TextLayout.h"

namespace runtime {

struct TextRaster {
    Image image;
    double pixelScale = 1;  // pixels a unit it was drawn at
};

/// Draws `layout`, its origin at `origin`, into a transparent premultiplied image covering `area` (from 0, 0) at
/// `pixelScale` pixels a unit. A raster that would exceed the largest texture side is drawn at a lower scale.
TextRaster rasteriseText(const TextLayout& layout, Size area, Point origin, double pixelScale);

}  // namespace runtime
