/*
 * Draws frames with OpenGL into a canvas texture that lasts from frame to frame, then hands the
 * result to the window's presenter if there is one. Draw calls mostly gather quads in a batch,
 * which has to be flushed before the target, the clip or a named texture changes, or before pixels
 * are read. Between the start and end of a frame, layers redirect drawing to other targets and
 * come back as textures. Work that binds a framebuffer of its own in mid-frame must bind the
 * current target again afterwards.
 */
#include "runtime/render/GlCompositor.h"

#include <cmath>
#include <stdexcept>
#include <type_traits>

#include "runtime/render/GlFilters.h"
#include "runtime/render/GlHalfSize.h"
#include "runtime/render/GlQuad.h"
#include "runtime/render/GlQuadBatch.h"
#include "runtime/render/GlShaders.h"
#include "runtime/render/PixelMath.h"

namespace runtime {
namespace {

template <typename Given> auto& glTexture(Given& texture)
{
    // The cast keeps the constness of what was given. A texture of another type throws here,
    // before its GL names could be misused.
    auto* own = dynamic_cast<std::conditional_t<std::is_const_v<Given>, const GlTexture, GlTexture>*>(&texture);
    if (own == nullptr) {
        throw std::invalid_argument("a texture of another compositor was given to the GL one");
    }
    return *own;
}

// Points a program's samplers at texture units: the picture at unit 0 and the second input, if
// any, at unit 1. A program keeps its uniform values, so doing this once after linking is enough;
// the program must be in use when they are set.
void useSamplers(const GlProgram& program, const char* second)
{
    glUseProgram(program.id());
    glUniform1i(program.uniform("u_texture"), 0);
    if (second != nullptr) {
        glUniform1i(program.uniform(second), 1);
    }
}

/// What all drawing here takes for granted; set again at each frame in case something else shares the context.
void useOwnState()
{
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // With no buffer bound, vertex attribute pointers refer to client memory.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(kPositionAttribute);
    glEnableVertexAttribArray(kUvAttribute);
}

bool hasPixels(const Texture& texture)
{
    return texture.width() > 0 && texture.height() > 0;
}

}  // namespace

GlCompositor::GlCompositor(FramePresenter present)
    : present_(std::move(present)), shaders_(std::make_unique<GlShaders>()),
      resources_(std::make_shared<GlResources>()), filters_(std::make_unique<GlFilters>(*shaders_, *resources_)),
      targets_(*resources_)
{
    // Gathered quads name textures that must still hold the pixels they were drawn with.
    resources_->beforeChange([this] { batch_.flush(); });
    for (const GlProgram* program : {&shaders_->textured, &shaders_->transformed, &shaders_->colorMatrix}) {
        useSamplers(*program, nullptr);
    }
    useSamplers(shaders_->masked, "u_mask");
    useSamplers(shaders_->shadow, "u_blurred");
    useOwnState();
}

GlCompositor::~GlCompositor()
{
    // The callback captures this compositor, but the textures handed out share the resources and
    // may outlive it. Clearing it first keeps a later change from calling into a destroyed object.
    resources_->beforeChange({});
    if (canvas_.texture != 0) {
        destroyRenderTarget(canvas_);
    }
}

std::shared_ptr<Texture> GlCompositor::createTexture(const Image& image)
{
    return std::make_shared<GlTexture>(resources_->createTexture(image), false, resources_);
}

std::shared_ptr<Texture> GlCompositor::createPartTexture(const Image& image, PixelRect area)
{
    return std::make_shared<GlTexture>(resources_->createTexture(image, area), false, resources_);
}

std::shared_ptr<Texture> GlCompositor::createAssembledTexture(const Image& image, int width, int height,
                                                              const std::vector<ImagePart>& parts)
{
    return std::make_shared<GlTexture>(resources_->createTexture(image, width, height, parts), false, resources_);
}

void GlCompositor::updateTexture(Texture& texture, const Image& image)
{
    glTexture(texture).replace(image);
}

std::size_t GlCompositor::textureBytes() const
{
    return resources_->bytes();
}

std::size_t GlCompositor::pooledBytes() const
{
    return resources_->pooledBytes();
}

std::size_t GlCompositor::halfSizeBytes() const
{
    return resources_->copyBytes();
}

// Starts a frame in which only the damaged part is cleared and drawn anew; the rest of the canvas
// keeps the last frame's pixels. A change of size replaces the canvas, so then the whole of it
// counts as damaged. A negative size is taken as zero and leaves an empty surface for a canvas.
void GlCompositor::beginFrame(int width, int height, PixelRect damage, Rgba background)
{
    // What is still gathered belongs to the frame before, and may be drawn into the canvas about to go.
    batch_.flush();
    const PixelRect whole{0, 0, std::max(width, 0), std::max(height, 0)};
    PixelRect cleared = damage.intersected(whole);
    if (canvas_.width != whole.width || canvas_.height != whole.height) {
        // What the last frame left is of another size: nothing of it can be kept.
        if (canvas_.texture != 0) {
            destroyRenderTarget(canvas_);
        }
        canvas_ = whole.empty() ? GlSurface{} : createRenderTarget(whole.width, whole.height);
        cleared = whole;
    }
    // Kept for presenting, where it tells which part of the window needs new pixels.
    damage_ = cleared;
    ++frames_;
    // This comes before the clear because other users of the context may have changed the state
    // since the last frame.
    useOwnState();
    targets_.start(canvas_, whole, cleared);
    if (!cleared.empty()) {
        const Color4 clear = Color4::of(background);
        glClearColor(clear.r, clear.g, clear.b, clear.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void GlCompositor::endFrame()
{
    // Without an open frame there is nothing to finish or show.
    if (!targets_.active()) {
        return;
    }
    // The order matters: the last quads must reach the canvas before its target is finished, and
    // the canvas must be complete before it is shown.
    batch_.flush();
    targets_.finish();
    if ((present_.whole || present_.part) && canvas_.texture != 0) {
        present();
    }
    resources_->trimPool();
}

void GlCompositor::present()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, canvas_.width, canvas_.height);
    glDisable(GL_BLEND);
    // Where the window shows a part, its framebuffer keeps the rest of the frames before; a swap leaves nothing.
    const PixelRect whole{0, 0, canvas_.width, canvas_.height};
    // A presenter for parts takes precedence over one for the whole window.
    const PixelRect shown = present_.part ? damage_ : whole;
    if (shown == whole) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        glEnable(GL_SCISSOR_TEST);
        // GL counts scissor rows from the bottom. In a canvas 600 high, a part at y 100 with
        // height 50 starts at 600 - 100 - 50 = 450.
        glScissor(shown.x, canvas_.height - shown.y - shown.height, shown.width, shown.height);
    }
    const GlProgram& program = shaders_->textured;
    glUseProgram(program.id());
    // Canvas and window pixels match one to one, so nearest sampling copies them without
    // softening.
    bindSurface(canvas_, Smoothing::Nearest);
    // The canvas holds its top row first; the window shows its first row at the bottom.
    drawQuad(program, GlQuad::upright(Rect{0, 0, 1.0 * canvas_.width, 1.0 * canvas_.height}, {0, 1, 1, -1}), whole);
    glDisable(GL_SCISSOR_TEST);
    if (present_.part) {
        present_.part(shown, whole);
    } else if (present_.whole) {
        present_.whole();
    }
}

// Draws part of a texture under a matrix, from a half-size copy where the matrix suits one and the
// copy can be had, otherwise from the full picture. Nothing is gathered when the texture, the
// source or the clip is empty.
void GlCompositor::drawTexture(const Texture& texture, const Rect& source, const Matrix& matrix,
                               const ColorTransform& color, Smoothing smoothing)
{
    const GlTexture& gl = glTexture(texture);
    if (!hasPixels(gl) || source.empty() || targets_.clip().empty()) {
        return;
    }
    if (const auto halved = halfSizeMatrix(gl.width(), gl.height(), matrix)) {
        if (const GlSurface* copy = halfSizeOf(gl, smoothing)) {
            // Coordinates in the copy are half those in the original: a source at (10, 20) sized
            // 64 by 32 becomes (5, 10) sized 32 by 16. The halved matrix makes up for it, so the
            // place on the target stays the same.
            const Rect inCopy{source.x / 2, source.y / 2, source.width / 2, source.height / 2};
            drawSurface(*copy, inCopy, *halved, color, wholePixelShift(*halved) ? Smoothing::Nearest : smoothing);
            return;
        }
    }
    drawSurface(gl.surface(), source, matrix, color, smoothing);
}

const GlSurface* GlCompositor::halfSizeOf(const GlTexture& texture, Smoothing smoothing)
{
    if (const GlSurface* copy = texture.halfSize(smoothing)) {
        return copy;
    }
    // The texture decides from the frame count whether a copy is worth making yet. Until then the
    // null result sends the caller back to the full picture.
    if (!texture.wantsHalfSize(frames_)) {
        return nullptr;
    }
    // Making the copy draws into another target, so the quads gathered for the current one go
    // first, and the current target is bound again afterwards.
    batch_.flush();
    texture.keepHalfSize(drawnAtHalfSize(*resources_, shaders_->textured, texture.surface(), smoothing), smoothing);
    targets_.bind();
    return texture.halfSize(smoothing);
}

// Gathers one quad with all the state it needs; nothing is drawn until the batch is flushed. The
// surface's texture must therefore keep its pixels until then.
void GlCompositor::drawSurface(const GlSurface& surface, const Rect& source, const Matrix& matrix,
                               const ColorTransform& color, Smoothing smoothing)
{
    GlQuadBatch::State state;
    // The plain program serves when the colour transform changes nothing; the other one reads its
    // multipliers and additions from the two value sets filled below.
    state.program = color.identity() ? &shaders_->textured : &shaders_->transformed;
    state.texture = surface.texture;
    state.smoothing = smoothing;
    // What covers its pixels wholly is drawn without blending: over a premultiplied destination the result is
    // the same to the bit, and the software driver then skips whatever earlier drawing the quad hides (the
    // clear, the stage's background under a room picture) instead of shading and blending it all.
    state.blend = !(surface.opaque && color.identity());
    if (!color.identity()) {
        const UnitColorTransform unit = UnitColorTransform::of(color);
        std::copy(std::begin(unit.multiply), std::end(unit.multiply), state.first.begin());
        std::copy(std::begin(unit.add), std::end(unit.add), state.second.begin());
    }
    state.area = targets_.area();
    const double width = surface.width;
    const double height = surface.height;
    // Texture coordinates run from 0 to 1: a source at x 32 and 64 wide in a surface 128 wide
    // starts at 0.25 and spans 0.5.
    const Rect uvs{source.x / width, source.y / height, source.width / width, source.height / height};
    batch_.add(state, GlQuad::placed(source, matrix, uvs));
}

void GlCompositor::fillRect(const Rect& rect, const Matrix& matrix, Rgba color)
{
    if (rect.empty() || targets_.clip().empty()) {
        return;
    }
    GlQuadBatch::State state;
    state.program = &shaders_->fill;
    // An opaque colour replaces what lies beneath, so blending is needed only below alpha 255.
    state.blend = color.a != 255;
    const Color4 fill = Color4::of(color);
    state.first = {fill.r, fill.g, fill.b, fill.a};
    state.area = targets_.area();
    batch_.add(state, GlQuad::placed(rect, matrix, {}));
}

void GlCompositor::beginLayer(PixelRect area)
{
    // Quads gathered so far belong to the outer target and must land there before the layer takes
    // over.
    batch_.flush();
    targets_.openLayer(area);
}

std::shared_ptr<Texture> GlCompositor::endLayer()
{
    batch_.flush();
    const GlSurface surface = targets_.closeLayer();
    // An empty layer gives a surface without a texture, and the flag is then false.
    return std::make_shared<GlTexture>(surface, surface.texture != 0, resources_);
}

std::shared_ptr<Texture> GlCompositor::endKeptLayer()
{
    batch_.flush();
    const GlSurface surface = targets_.closeLayer();
    if (surface.texture == 0) {
        return std::make_shared<GlTexture>(surface, false, resources_);
    }
    // A kept layer is settled into a plain surface, so unlike that of an ordinary layer its
    // texture is made with the flag false. Settling may leave another framebuffer bound, hence the
    // bind that follows.
    const GlSurface plain = resources_->settle(surface, true);
    targets_.bind();
    return std::make_shared<GlTexture>(plain, false, resources_);
}

// Runs the filters in list order, each on the result of the one before, and returns a new texture.
// The origin tells where the input's top left corner lies in that result: left margins of 2 and
// then 3 pixels give an x of 5.
std::shared_ptr<Texture> GlCompositor::applyFilters(const Texture& input, const FilterList& filters, double pixelScale,
                                                    Point& origin)
{
    const GlTexture& gl = glTexture(input);
    // The input may be a texture that gathered quads still have to draw, and the filters bind
    // targets of their own.
    batch_.flush();
    origin = {};
    if (!hasPixels(gl)) {
        return std::make_shared<GlTexture>(GlSurface{}, false, resources_);
    }
    // With no filters the input is copied, because the returned texture takes over its surface and
    // must not share the caller's.
    GlSurface result = filters.empty() ? filters_->copy(gl.surface()) : gl.surface();
    for (std::size_t i = 0; i < filters.size(); ++i) {
        const PixelMargin margin = pixelMarginOf(filters[i], pixelScale);
        const GlSurface next = filters_->apply(result, filters[i], pixelScale);
        // The first input belongs to the caller and must stay. Later ones are intermediate targets
        // made here, which can go back once the next filter has read them.
        if (i > 0) {
            resources_->releaseTarget(result);
        }
        result = next;
        origin = origin + Point{static_cast<double>(margin.left), static_cast<double>(margin.top)};
    }
    // Filters may also run outside a frame, when there is no target to return to.
    if (targets_.active()) {
        targets_.bind();
    }
    return std::make_shared<GlTexture>(result, true, resources_);
}

// Draws at once instead of gathering, since it needs two textures bound together. Content and mask
// both start at the area's top left corner.
void GlCompositor::drawMasked(const Texture& content, const Texture& mask, PixelRect area)
{
    const GlTexture& glContent = glTexture(content);
    const GlTexture& glMask = glTexture(mask);
    if (area.empty() || !hasPixels(glContent) || !hasPixels(glMask) || targets_.clip().empty()) {
        return;
    }
    batch_.flush();
    const GlProgram& program = shaders_->masked;
    glUseProgram(program.id());
    glContent.bind(Smoothing::Nearest);
    glActiveTexture(GL_TEXTURE1);
    glMask.bind(Smoothing::Nearest);
    // Unit 0 is made active again because other code binds its textures there.
    glActiveTexture(GL_TEXTURE0);
    const Rect frame{1.0 * area.x, 1.0 * area.y, 1.0 * area.width, 1.0 * area.height};
    // One texture pixel falls on one target pixel: an area 50 wide over content 100 wide reads
    // only up to 0.5. The mask gets its own coordinates, as its size may differ.
    GlQuad quad =
        GlQuad::upright(frame, {0, 0, 1.0 * area.width / glContent.width(), 1.0 * area.height / glContent.height()});
    const GlQuad masked =
        GlQuad::upright(frame, {0, 0, 1.0 * area.width / glMask.width(), 1.0 * area.height / glMask.height()});
    std::copy(std::begin(masked.uv), std::end(masked.uv), quad.uv2);
    quad.hasUv2 = true;
    drawQuad(program, quad, targets_.area());
}

void GlCompositor::pushClip(PixelRect area)
{
    // Quads already gathered were added under the old clip, so they are drawn before it changes.
    batch_.flush();
    targets_.pushClip(area);
}

void GlCompositor::popClip()
{
    batch_.flush();
    targets_.popClip();
}

// Reads the whole canvas, including what is still gathered, and not an open layer. Rows need no
// flipping, since the canvas holds its top row first. Without a canvas the image is empty.
Image GlCompositor::readPixels()
{
    if (canvas_.framebuffer == 0) {
        return {};
    }
    batch_.flush();
    Image image(canvas_.width, canvas_.height);
    glBindFramebuffer(GL_FRAMEBUFFER, canvas_.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, canvas_.width, canvas_.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    // Reading bound the canvas, but an open frame may be drawing into a layer.
    if (targets_.active()) {
        targets_.bind();
    }
    return image;
}

}  // namespace runtime
