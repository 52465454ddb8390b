#include "runtime/render/GlQuadBatch.h"

#include <cstddef>

#include "runtime/render/GlTexture.h"

namespace runtime {
namespace {

/// The corners of a quad's two triangles, in the order that its triangle strip gives them, so that each triangle
/// is set up from the same first corner as when the quad was drawn alone.
constexpr std::array<std::size_t, 6> STRIP_CORNERS{0, 1, 2, 2, 1, 3};
constexpr GLsizei STRIDE = 4 * sizeof(float);

}  // namespace

void GlQuadBatch::add(const State& state, const GlQuad& quad)
{
    if (!(state == state_)) {
        flush();
        state_ = state;
    }
    for (const std::size_t corner : STRIP_CORNERS) {
        vertices_.insert(vertices_.end(), {quad.position[2 * corner], quad.position[2 * corner + 1],
                                           quad.uv[2 * corner], quad.uv[2 * corner + 1]});
    }
}

void GlQuadBatch::flush()
{
    if (vertices_.empty()) {
        return;
    }
    const GlProgram& program = *state_.program;
    glUseProgram(program.id());
    const PixelRect area = state_.area;
    const float sx = 2.0f / static_cast<float>(area.width);
    const float sy = 2.0f / static_cast<float>(area.height);
    glUniform4f(program.uniform("u_projection"), sx, sy, -1.0f - sx * static_cast<float>(area.x),
                -1.0f - sy * static_cast<float>(area.y));
    if (state_.texture != 0) {
        bindSurface(GlSurface{state_.texture}, state_.smoothing);
    } else {
        glUniform4fv(program.uniform("u_color"), 1, state_.first.data());
    }
    if (program.uniform("u_multiply") >= 0) {
        glUniform4fv(program.uniform("u_multiply"), 1, state_.first.data());
        glUniform4fv(program.uniform("u_add"), 1, state_.second.data());
    }
    if (!state_.blend) {
        glDisable(GL_BLEND);
    }
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, STRIDE, vertices_.data());
    glVertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, STRIDE, vertices_.data() + 2);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / 4));
    if (!state_.blend) {
        glEnable(GL_BLEND);
    }
    vertices_.clear();
}

}  // namespace runtime
