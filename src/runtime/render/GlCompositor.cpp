#include "runtime/render/GlCompositor.h"

#include <stdexcept>
#include <type_traits>

#include "runtime/render/GlFilters.h"
#include "runtime/render/GlQuad.h"
#include "runtime/render/GlShaders.h"
#include "runtime/render/PixelMath.h"

namespace runtime {
namespace {

template <typename Given> auto& glTexture(Given& texture)
{
    auto* own = dynamic_cast<std::conditional_t<std::is_const_v<Given>, const GlTexture, GlTexture>*>(&texture);
    if (own == nullptr) {
        throw std::invalid_argument("a texture of another compositor was given to the GL one");
    }
    return *own;
}

void useSamplers(const GlProgram& program, const char* second)
{
    glUseProgram(program.id());
    glUniform1i(program.uniform("u_texture"), 0);
    if (second != nullptr) {
        glUniform1i(program.uniform(second), 1);
    }
}

}  // namespace

GlCompositor::GlCompositor(std::function<void()> present)
    : present_(std::move(present)), shaders_(std::make_unique<GlShaders>()),
      resources_(std::make_shared<GlResources>()), filters_(std::make_unique<GlFilters>(*shaders_, *resources_))
{
    for (const GlProgram* program :
         {&shaders_->textured, &shaders_->transformed, &shaders_->blur, &shaders_->colorMatrix}) {
        useSamplers(*program, nullptr);
    }
    useSamplers(shaders_->masked, "u_mask");
    useSamplers(shaders_->shadow, "u_blurred");
}

GlCompositor::~GlCompositor()
{
    if (canvas_.texture != 0) {
        destroyRenderTarget(canvas_);
    }
}

GlCompositor::Target& GlCompositor::current()
{
    if (targets_.empty()) {
        throw std::logic_error("drawing outside a frame");
    }
    return targets_.back();
}

std::shared_ptr<Texture> GlCompositor::createTexture(const Image& image)
{
    return std::make_shared<GlTexture>(resources_->createTexture(image), false, resources_);
}

void GlCompositor::updateTexture(Texture& texture, const Image& image)
{
    glTexture(texture).replace(image);
}

std::size_t GlCompositor::textureBytes() const
{
    return resources_->bytes();
}

void GlCompositor::beginFrame(int width, int height, PixelRect damage, Rgba background)
{
    const PixelRect whole{0, 0, width, height};
    PixelRect cleared = damage.intersected(whole);
    if (canvas_.width != width || canvas_.height != height) {
        // What the last frame left is of another size: nothing of it can be kept.
        if (canvas_.texture != 0) {
            destroyRenderTarget(canvas_);
        }
        canvas_ = createRenderTarget(width, height);
        cleared = whole;
    }
    targets_.clear();
    targets_.push_back({canvas_, whole, {cleared}});
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(kPositionAttribute);
    glEnableVertexAttribArray(kUvAttribute);
    bindCurrent();
    const Color4 clear = Color4::of(background);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlCompositor::endFrame()
{
    if (targets_.empty()) {
        return;
    }
    // Layers left open are dropped, and go back to the pool.
    for (std::size_t i = 1; i < targets_.size(); ++i) {
        resources_->releaseTarget(targets_[i].surface);
    }
    targets_.clear();
    if (present_) {
        present();
    }
    resources_->trimPool();
}

void GlCompositor::present()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, canvas_.width, canvas_.height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    const GlProgram& program = shaders_->textured;
    glUseProgram(program.id());
    bindSurface(canvas_, Smoothing::Nearest);
    // The canvas holds its top row first; the window shows its first row at the bottom.
    const PixelRect whole{0, 0, canvas_.width, canvas_.height};
    drawQuad(program, GlQuad::upright(Rect{0, 0, 1.0 * canvas_.width, 1.0 * canvas_.height}, {0, 1, 1, -1}), whole);
    present_();
}

void GlCompositor::bindCurrent()
{
    const Target& target = current();
    glBindFramebuffer(GL_FRAMEBUFFER,
                      target.surface.framebuffer != 0 ? target.surface.framebuffer : canvas_.framebuffer);
    glViewport(0, 0, std::max(target.area.width, 1), std::max(target.area.height, 1));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    applyScissor();
}

void GlCompositor::applyScissor()
{
    const Target& target = current();
    const PixelRect clip = target.surface.framebuffer != 0 ? target.clips.back() : PixelRect{};
    if (clip.empty()) {
        glScissor(0, 0, 0, 0);
        return;
    }
    glScissor(clip.x - target.area.x, clip.y - target.area.y, clip.width, clip.height);
}

void GlCompositor::drawTexture(const Texture& texture, const Rect& source, const Matrix& matrix,
                               const ColorTransform& color, Smoothing smoothing)
{
    const GlTexture& gl = glTexture(texture);
    const Target& target = current();
    if (gl.width() == 0 || gl.height() == 0 || source.empty() || target.clips.back().empty()) {
        return;
    }
    const GlProgram& program = color.identity() ? shaders_->textured : shaders_->transformed;
    glUseProgram(program.id());
    if (!color.identity()) {
        const UnitColorTransform unit = UnitColorTransform::of(color);
        glUniform4fv(program.uniform("u_multiply"), 1, unit.multiply);
        glUniform4fv(program.uniform("u_add"), 1, unit.add);
    }
    gl.bind(smoothing);
    const Point corners[4] = {
        matrix.apply(Point{source.left(), source.top()}), matrix.apply(Point{source.right(), source.top()}),
        matrix.apply(Point{source.left(), source.bottom()}), matrix.apply(Point{source.right(), source.bottom()})};
    GlQuad quad = GlQuad::upright(
        {}, {source.x / gl.width(), source.y / gl.height(), source.width / gl.width(), source.height / gl.height()});
    for (int i = 0; i < 4; ++i) {
        quad.position[2 * i] = static_cast<float>(corners[i].x);
        quad.position[2 * i + 1] = static_cast<float>(corners[i].y);
    }
    drawQuad(program, quad, target.area);
}

void GlCompositor::fillRect(const Rect& rect, const Matrix& matrix, Rgba color)
{
    const Target& target = current();
    if (rect.empty() || target.clips.back().empty()) {
        return;
    }
    const GlProgram& program = shaders_->fill;
    glUseProgram(program.id());
    const Color4 fill = Color4::of(color);
    glUniform4f(program.uniform("u_color"), fill.r, fill.g, fill.b, fill.a);
    GlQuad quad = GlQuad::upright({}, {});
    const Point corners[4] = {
        matrix.apply(Point{rect.left(), rect.top()}), matrix.apply(Point{rect.right(), rect.top()}),
        matrix.apply(Point{rect.left(), rect.bottom()}), matrix.apply(Point{rect.right(), rect.bottom()})};
    for (int i = 0; i < 4; ++i) {
        quad.position[2 * i] = static_cast<float>(corners[i].x);
        quad.position[2 * i + 1] = static_cast<float>(corners[i].y);
    }
    drawQuad(program, quad, target.area);
}

void GlCompositor::beginLayer(PixelRect area)
{
    // A layer starts unclipped: what it holds is filtered or masked later, and must not depend on the damage.
    const PixelRect layer{area.x, area.y, std::max(area.width, 0), std::max(area.height, 0)};
    const GlSurface surface = layer.empty() ? GlSurface{} : resources_->acquireTarget(layer.width, layer.height);
    targets_.push_back({surface, layer, {layer}});
    bindCurrent();
    if (!layer.empty()) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
    }
}

std::shared_ptr<Texture> GlCompositor::endLayer()
{
    if (targets_.size() < 2) {
        throw std::logic_error("endLayer without a layer");
    }
    const GlSurface surface = current().surface;
    targets_.pop_back();
    bindCurrent();
    return std::make_shared<GlTexture>(surface, surface.texture != 0, resources_);
}

std::shared_ptr<Texture> GlCompositor::applyFilters(const Texture& input, const FilterList& filters, double pixelScale,
                                                    Point& origin)
{
    const GlTexture& gl = glTexture(input);
    origin = {};
    if (gl.width() == 0 || gl.height() == 0) {
        return std::make_shared<GlTexture>(GlSurface{}, false, resources_);
    }
    GlSurface result = filters.empty() ? filters_->copy(gl.surface()) : gl.surface();
    for (std::size_t i = 0; i < filters.size(); ++i) {
        const PixelMargin margin = pixelMarginOf(filters[i], pixelScale);
        const GlSurface next = filters_->apply(result, filters[i], pixelScale);
        if (i > 0) {
            resources_->releaseTarget(result);
        }
        result = next;
        origin = origin + Point{static_cast<double>(margin.left), static_cast<double>(margin.top)};
    }
    if (!targets_.empty()) {
        bindCurrent();
    }
    return std::make_shared<GlTexture>(result, true, resources_);
}

void GlCompositor::drawMasked(const Texture& content, const Texture& mask, PixelRect area)
{
    const GlTexture& glContent = glTexture(content);
    const GlTexture& glMask = glTexture(mask);
    const Target& target = current();
    if (area.empty() || glContent.width() == 0 || glMask.width() == 0 || target.clips.back().empty()) {
        return;
    }
    const GlProgram& program = shaders_->masked;
    glUseProgram(program.id());
    glContent.bind(Smoothing::Nearest);
    glActiveTexture(GL_TEXTURE1);
    glMask.bind(Smoothing::Nearest);
    glActiveTexture(GL_TEXTURE0);
    const Rect frame{1.0 * area.x, 1.0 * area.y, 1.0 * area.width, 1.0 * area.height};
    GlQuad quad =
        GlQuad::upright(frame, {0, 0, 1.0 * area.width / glContent.width(), 1.0 * area.height / glContent.height()});
    const GlQuad masked =
        GlQuad::upright(frame, {0, 0, 1.0 * area.width / glMask.width(), 1.0 * area.height / glMask.height()});
    std::copy(std::begin(masked.uv), std::end(masked.uv), quad.uv2);
    quad.hasUv2 = true;
    drawQuad(program, quad, target.area);
}

void GlCompositor::pushClip(PixelRect area)
{
    std::vector<PixelRect>& clips = current().clips;
    clips.push_back(clips.back().intersected(area));
    applyScissor();
}

void GlCompositor::popClip()
{
    std::vector<PixelRect>& clips = current().clips;
    if (clips.size() > 1) {
        clips.pop_back();
    }
    applyScissor();
}

Image GlCompositor::readPixels()
{
    if (canvas_.framebuffer == 0) {
        return {};
    }
    Image image(canvas_.width, canvas_.height);
    glBindFramebuffer(GL_FRAMEBUFFER, canvas_.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, canvas_.width, canvas_.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    if (!targets_.empty()) {
        bindCurrent();
    }
    return image;
}

}  // namespace runtime
