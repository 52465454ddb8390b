#pragma once
/// One quad drawn with the program in use: four corners in the order of a triangle strip (top left, top right,
/// bottom left, bottom right), positions in frame pixels and texture coordinates for up to two textures.

#include "runtime/render/Geometry.h"
#include "runtime/render/GlProgram.h"

namespace runtime {

struct GlQuad {
    float position[8] = {};
    float uv[8] = {};
    float uv2[8] = {};
    bool hasUv2 = false;

    /// An upright rectangle of frame pixels, and what it shows of a texture in texture coordinates.
    static GlQuad upright(const Rect& frame, const Rect& uvs);
    /// `rect` placed by `matrix` into frame pixels, showing `uvs`.
    static GlQuad placed(const Rect& rect, const Matrix& matrix, const Rect& uvs);
};

/// Draws `quad` into the bound target, which covers `area` of the frame.
void drawQuad(const GlProgram& program, const GlQuad& quad, PixelRect area);

}  // namespace runtime
