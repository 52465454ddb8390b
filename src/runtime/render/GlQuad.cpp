/*
 * Turns rectangles into the four corners of a triangle strip and draws them in one call. The
 * vertex arrays are read straight from the quad's memory, so the quad need only live until
 * `drawQuad` returns.
 */
#include "runtime/render/GlQuad.h"

#include <algorithm>
#include <iterator>

namespace runtime {

GlQuad GlQuad::upright(const Rect& frame, const Rect& uvs)
{
    const auto f = [](double v) { return static_cast<float>(v); };
    GlQuad quad;
    const float position[8] = {f(frame.left()), f(frame.top()),    f(frame.right()), f(frame.top()),
                               f(frame.left()), f(frame.bottom()), f(frame.right()), f(frame.bottom())};
    const float uv[8] = {f(uvs.left()), f(uvs.top()),    f(uvs.right()), f(uvs.top()),
                         f(uvs.left()), f(uvs.bottom()), f(uvs.right()), f(uvs.bottom())};
    std::copy(std::begin(position), std::end(position), quad.position);
    std::copy(std::begin(uv), std::end(uv), quad.uv);
    return quad;
}

GlQuad GlQuad::placed(const Rect& rect, const Matrix& matrix, const Rect& uvs)
{
    // Only the texture coordinates are kept from this; the positions are replaced below by the
    // four corners moved one by one, which keeps rotation and skew.
    GlQuad quad = upright({}, uvs);
    const Point corners[4] = {
        matrix.apply(Point{rect.left(), rect.top()}), matrix.apply(Point{rect.right(), rect.top()}),
        matrix.apply(Point{rect.left(), rect.bottom()}), matrix.apply(Point{rect.right(), rect.bottom()})};
    for (std::size_t i = 0; i < 4; ++i) {
        quad.position[2 * i] = static_cast<float>(corners[i].x);
        quad.position[2 * i + 1] = static_cast<float>(corners[i].y);
    }
    return quad;
}

// The program must already be in use and attributes 0 and 1 enabled, and `area` must have sides
// above zero, as they are divisors.
void drawQuad(const GlProgram& program, const GlQuad& quad, PixelRect area)
{
    // Frame pixels to clip space: the area's top row lands on the target's first row, so that targets read
    // back top row first, as images are.
    const float sx = 2.0f / static_cast<float>(area.width);
    const float sy = 2.0f / static_cast<float>(area.height);
    // An area at x 100 and 200 wide gives a scale of 0.01 and a shift of -2, so x 100 lands on -1
    // and x 300 on 1.
    glUniform4f(program.uniform("u_projection"), sx, sy, -1.0f - sx * static_cast<float>(area.x),
                -1.0f - sy * static_cast<float>(area.y));
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, 0, quad.position);
    glVertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, 0, quad.uv);
    if (quad.hasUv2) {
        glEnableVertexAttribArray(kSecondUvAttribute);
        glVertexAttribPointer(kSecondUvAttribute, 2, GL_FLOAT, GL_FALSE, 0, quad.uv2);
    }
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    if (quad.hasUv2) {
        // Left enabled, the array would be read by later draws that set no second coordinates,
        // through a pointer to a quad that may be gone.
        glDisableVertexAttribArray(kSecondUvAttribute);
    }
}

}  // namespace runtime
