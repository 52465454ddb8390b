#pragma once
/// Quads drawn one after another with the same program, uniforms, texture and blending, gathered so that they go
/// to GL as one draw. The software driver spends more on each draw (checking state, setting up its bins, copying
/// uniforms) than on the few triangles of a quad, and a room is drawn as fifty to a hundred of them. Within one draw
/// GL still blends the triangles in the order given, so a batch shows what its quads drawn one by one would.
///
/// What the batch holds is drawn when a quad of other state comes, and whenever its owner is about to change GL
/// state itself (targets, clips, textures, other programs): the owner calls `flush` first.

#include <array>
#include <vector>

#include "runtime/render/Compositor.h"
#include "runtime/render/GlProgram.h"
#include "runtime/render/GlQuad.h"

namespace runtime {

class GlQuadBatch {
public:
    /// What the quads of one draw share. `first` and `second` are the program's `u_multiply` and `u_add`, or its
    /// `u_color` and nothing; `area` is the frame area that the bound target covers.
    struct State {
        const GlProgram* program = nullptr;
        GLuint texture = 0;
        Smoothing smoothing = Smoothing::Nearest;
        bool blend = true;
        std::array<float, 4> first{};
        std::array<float, 4> second{};
        PixelRect area;

        bool operator==(const State& other) const = default;
    };

    /// Gathers `quad`, drawing first what the batch holds when it was gathered with other state.
    void add(const State& state, const GlQuad& quad);
    /// Draws what the batch holds into the bound target, under the scissor set now. Blending is left on.
    void flush();

private:
    State state_;
    std::vector<float> vertices_;
};

}  // namespace runtime
