#pragma once
/// Half-size copies of large textures. Our art is made at twice the stage's density, so at the authored window
/// size a room picture is drawn at half its size, and each frame would read four times the pixels it shows; the
/// software driver spends most of such a frame on that memory rather than on shading. A copy made once by drawing
/// the texture at half size holds exactly the pixels that such a draw gives, so drawing the copy in its place,
/// one texel to a pixel, shows the same frame. Drawn larger (zoomed), a texture is always read whole.

#include <optional>

#include "runtime/render/Compositor.h"
#include "runtime/render/Geometry.h"
#include "runtime/render/GlProgram.h"
#include "runtime/render/GlTexture.h"

namespace runtime {

/// How a texture of `width` x `height` drawn through `matrix` (its pixels to frame pixels) is drawn from its
/// half-size copy instead: the matrix that places the copy's pixels, or nothing where the copy would not show the
/// same. That is a texture of even sides and of some size, drawn upright at half size or less on each axis; at
/// exactly half size its pixels must also fall on whole frame pixels, as they do in the copy.
std::optional<Matrix> halfSizeMatrix(int width, int height, const Matrix& matrix);

/// Whether `matrix` moves by whole pixels alone, so that each texel falls on one pixel's centre, where smoothing
/// reads it alone: drawn without smoothing, a copy so placed shows the same for less work.
bool wholePixelShift(const Matrix& matrix);

/// A new plain texture, counted by `resources` as a copy, holding `surface` drawn at half size with `smoothing` by
/// the `textured` program. GL state that drawing into a target sets is left changed.
GlSurface drawnAtHalfSize(GlResources& resources, const GlProgram& textured, const GlSurface& surface,
                          Smoothing smoothing);

}  // namespace runtime
