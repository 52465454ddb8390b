#include "runtime/render/GlShaders.h"

#include <algorithm>
#include <string>

#include "runtime/render/FilterMath.h"

namespace runtime {
namespace {

// Positions come in frame pixels; `u_projection` scales and shifts them into the current target.
constexpr const char* kVertex = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec2 a_uv2;
uniform vec4 u_projection;
varying vec2 v_uv;
varying vec2 v_uv2;
void main() {
    v_uv = a_uv;
    v_uv2 = a_uv2;
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
}
)";

constexpr const char* kTextured = R"(
precision highp float;
uniform sampler2D u_texture;
varying vec2 v_uv;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv);
}
)";

constexpr const char* kTransformed = R"(
precision highp float;
uniform sampler2D u_texture;
uniform vec4 u_multiply;
uniform vec4 u_add;
varying vec2 v_uv;
void main() {
    vec4 c = texture2D(u_texture, v_uv);
    vec3 plain = c.a > 0.0 ? c.rgb / c.a : vec3(0.0);
    float a = clamp(c.a * u_multiply.a + u_add.a, 0.0, 1.0);
    gl_FragColor = vec4(clamp(plain * u_multiply.rgb + u_add.rgb, 0.0, 1.0) * a, a);
}
)";

constexpr const char* kFill = R"(
precision highp float;
uniform vec4 u_color;
void main() {
    gl_FragColor = u_color;
}
)";

constexpr const char* kMasked = R"(
precision highp float;
uniform sampler2D u_texture;
uniform sampler2D u_mask;
varying vec2 v_uv;
varying vec2 v_uv2;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * texture2D(u_mask, v_uv2).a;
}
)";

// Reads a source with a transparent border, so that taps beyond it are transparent, as on the CPU. Each program
// reads a fixed number of taps (TAPS, a whole number of rounds of four), so that the loop has a length known when
// it compiles: a software driver checks the end of a loop of unknown length at great cost, and a box is blurred by
// the smallest program that holds it rather than by one as wide as the widest box.
constexpr const char* kBlur = R"(
precision highp float;
uniform sampler2D u_texture;
uniform vec2 u_step;
uniform float u_radius;
uniform float u_inner;
uniform float u_edge;
varying vec2 v_uv;
vec4 tapAt(float k) {
    float d = abs(k);
    float weight = d < u_radius ? u_inner : (d == u_radius ? u_edge : 0.0);
    return weight * texture2D(u_texture, v_uv + k * u_step);
}
void main() {
    vec4 sum = vec4(0.0);
    float k = -u_radius;
    for (int round = 0; round < ROUNDS; ++round) {
        sum += tapAt(k) + tapAt(k + 1.0) + tapAt(k + 2.0) + tapAt(k + 3.0);
        k += 4.0;
    }
    gl_FragColor = sum;
}
)";

// `u_mode` is a ShadowComposite: 0 behind, 1 knockout, 2 alone, 3 inside, 4 inside alone.
constexpr const char* kShadow = R"(
precision highp float;
uniform sampler2D u_texture;
uniform sampler2D u_blurred;
uniform vec4 u_color;
uniform float u_strength;
uniform int u_mode;
varying vec2 v_uv;
varying vec2 v_uv2;
void main() {
    vec2 inside = step(vec2(0.0), v_uv) * step(v_uv, vec2(1.0));
    vec4 object = texture2D(u_texture, v_uv) * (inside.x * inside.y);
    float blurred = texture2D(u_blurred, v_uv2).a;
    float base = u_mode >= 3 ? 1.0 - blurred : blurred;
    vec4 shade = u_color * clamp(base * u_strength, 0.0, 1.0);
    if (u_mode == 0) {
        gl_FragColor = object + shade * (1.0 - object.a);
    } else if (u_mode == 1) {
        gl_FragColor = shade * (1.0 - object.a);
    } else if (u_mode == 2) {
        gl_FragColor = shade;
    } else if (u_mode == 3) {
        gl_FragColor = shade * object.a + object * (1.0 - shade.a);
    } else {
        gl_FragColor = shade * object.a;
    }
}
)";

constexpr const char* kColorMatrix = R"(
precision highp float;
uniform sampler2D u_texture;
uniform mat4 u_matrix;
uniform vec4 u_offset;
varying vec2 v_uv;
void main() {
    vec4 c = texture2D(u_texture, v_uv);
    vec4 plain = c.a > 0.0 ? vec4(c.rgb / c.a, c.a) : vec4(0.0);
    vec4 r = clamp(u_matrix * plain + u_offset, 0.0, 1.0);
    gl_FragColor = vec4(r.rgb * r.a, r.a);
}
)";

constexpr int kTapsPerRound = 4;

/// The rounds of four taps that a box of `radius` reads: 2 * radius + 1 taps.
int roundsFor(int radius)
{
    return (2 * radius + 1 + kTapsPerRound - 1) / kTapsPerRound;
}

static_assert(static_cast<int>(ShadowComposite::Behind) == 0 && static_cast<int>(ShadowComposite::Knockout) == 1 &&
                  static_cast<int>(ShadowComposite::Alone) == 2 && static_cast<int>(ShadowComposite::Inside) == 3 &&
                  static_cast<int>(ShadowComposite::InsideAlone) == 4,
              "the shadow shader numbers the composites so");

}  // namespace

GlShaders::GlShaders()
    : textured(kVertex, kTextured), transformed(kVertex, kTransformed), fill(kVertex, kFill), masked(kVertex, kMasked),
      shadow(kVertex, kShadow), colorMatrix(kVertex, kColorMatrix)
{
}

GlShaders::~GlShaders() = default;

const GlProgram& GlShaders::blur(int radius) const
{
    // Boxes share a program up to the next power of two of rounds: a few programs, none twice as wide as needed.
    int rounds = 1;
    while (rounds < roundsFor(std::clamp(radius, 0, kMaxBlurRadius))) {
        rounds *= 2;
    }
    auto& program = blurs_[rounds];
    if (!program) {
        const std::string source = "const int ROUNDS = " + std::to_string(rounds) + ";\n" + kBlur;
        program = std::make_unique<GlProgram>(kVertex, source.c_str());
        glUseProgram(program->id());
        glUniform1i(program->uniform("u_texture"), 0);
    }
    return *program;
}

}  // namespace runtime
