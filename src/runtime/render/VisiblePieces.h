#pragma once
/// The parts of an image that drawing it can change. A picture from a file is often mostly clear: an overlay of
/// a few leaves over a whole room, a cut-out on a wide canvas. Drawn from textures of these parts alone, each at
/// its place, it blends the same pixels as the whole image would, and costs only what it shows.

#include <vector>

#include "runtime/render/Geometry.h"
#include "runtime/render/Image.h"

namespace runtime {

/// One part: `shown` is drawn, `held` is what its texture holds, `shown` with the pixel around it where the image
/// has one, so that smoothing at its edge reads the same neighbours as in the whole image.
struct VisiblePiece {
    PixelRect shown;
    PixelRect held;
};

/// Rectangles that do not overlap and together cover every pixel whose drawing can change what lies under it:
/// those that are not all zero and the pixel around each, which smoothing reaches. None for a wholly clear image,
/// one for an opaque one; never more than a few, so that a scattered picture costs few draws.
std::vector<VisiblePiece> visiblePieces(const Image& image);

}  // namespace runtime
