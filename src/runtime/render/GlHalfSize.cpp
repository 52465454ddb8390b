#include "runtime/render/GlHalfSize.h"

#include <cmath>

#include "runtime/render/GlQuad.h"

namespace runtime {
namespace {

/// Smaller textures cost little to read whole, and their copies would cost more in draws than they save.
constexpr int MIN_HALVED_PIXELS = 512 * 256;
/// How close a scale or a position must be to count as exact; matrices are products of a few doubles.
constexpr double EXACT = 1e-6;
constexpr double HALF = 0.5;

bool whole(double value)
{
    return std::abs(value - std::round(value)) < EXACT;
}

/// Whether one axis, scaled by `scale` and shifted by `shift`, can be drawn from the copy.
bool halvable(double scale, double shift)
{
    const double size = std::abs(scale);
    if (size <= 0 || size > HALF + EXACT) {
        return false;
    }
    // Below half size the frame resamples anyway; at half size each pixel of the copy is one frame pixel.
    return size < HALF - EXACT || whole(shift);
}

}  // namespace

bool wholePixelShift(const Matrix& matrix)
{
    return std::abs(matrix.a - 1) < EXACT && std::abs(matrix.d - 1) < EXACT && matrix.b == 0 && matrix.c == 0 &&
           whole(matrix.tx) && whole(matrix.ty);
}

std::optional<Matrix> halfSizeMatrix(int width, int height, const Matrix& matrix)
{
    if (width % 2 != 0 || height % 2 != 0 || width * height < MIN_HALVED_PIXELS) {
        return std::nullopt;
    }
    if (matrix.b != 0 || matrix.c != 0 || !halvable(matrix.a, matrix.tx) || !halvable(matrix.d, matrix.ty)) {
        return std::nullopt;
    }
    return matrix * Matrix::scaling(2, 2);
}

GlSurface drawnAtHalfSize(GlResources& resources, const GlProgram& textured, const GlSurface& surface,
                          Smoothing smoothing)
{
    const PixelRect frame{0, 0, surface.width / 2, surface.height / 2};
    GlSurface target = createRenderTarget(frame.width, frame.height);
    target.opaque = surface.opaque;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, frame.width, frame.height);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(textured.id());
    bindSurface(surface, smoothing);
    const Rect all{0, 0, static_cast<double>(surface.width), static_cast<double>(surface.height)};
    drawQuad(textured, GlQuad::placed(all, Matrix::scaling(HALF, HALF), {0, 0, 1, 1}), frame);
    // The copy is drawn at every frame that shows its texture.
    const GlSurface copy = resources.settle(target, false);
    resources.countCopy(copy);
    return copy;
}

}  // namespace runtime
