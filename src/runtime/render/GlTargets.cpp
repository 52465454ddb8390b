#include "runtime/render/GlTargets.h"

#include <algorithm>
#include <stdexcept>

namespace runtime {

const GlTargets::Target& GlTargets::current() const
{
    if (targets_.empty()) {
        throw std::logic_error("drawing outside a frame");
    }
    return targets_.back();
}

void GlTargets::start(const GlSurface& frame, PixelRect size, PixelRect damage)
{
    frameBuffer_ = frame.framebuffer;
    targets_.clear();
    targets_.push_back({frame, size, {damage.intersected(size)}});
    bind();
}

void GlTargets::finish()
{
    for (std::size_t i = 1; i < targets_.size(); ++i) {
        if (targets_[i].surface.texture != 0) {
            resources_.releaseTarget(targets_[i].surface);
        }
    }
    targets_.clear();
}

void GlTargets::openLayer(PixelRect area)
{
    // A layer starts unclipped: what it holds is filtered or masked later, and must not depend on the damage.
    const PixelRect layer{area.x, area.y, std::max(area.width, 0), std::max(area.height, 0)};
    const GlSurface surface = layer.empty() ? GlSurface{} : resources_.acquireTarget(layer.width, layer.height);
    targets_.push_back({surface, layer, {layer}});
    bind();
    if (!layer.empty()) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
    }
}

GlSurface GlTargets::closeLayer()
{
    if (targets_.size() < 2) {
        throw std::logic_error("endLayer without a layer");
    }
    const GlSurface surface = targets_.back().surface;
    targets_.pop_back();
    bind();
    return surface;
}

void GlTargets::pushClip(PixelRect area)
{
    const PixelRect inner = clip().intersected(area);
    targets_.back().clips.push_back(inner);
    applyScissor();
}

void GlTargets::popClip()
{
    std::vector<PixelRect>& clips = targets_.back().clips;
    if (clips.size() > 1) {
        clips.pop_back();
    }
    applyScissor();
}

void GlTargets::bind() const
{
    const Target& target = current();
    // A target of no pixels has no framebuffer; its empty scissor keeps anything from landing elsewhere.
    glBindFramebuffer(GL_FRAMEBUFFER, target.surface.framebuffer != 0 ? target.surface.framebuffer : frameBuffer_);
    glViewport(0, 0, std::max(target.area.width, 1), std::max(target.area.height, 1));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    applyScissor();
}

void GlTargets::applyScissor() const
{
    const Target& target = current();
    const PixelRect scissor = target.surface.framebuffer != 0 ? target.clips.back() : PixelRect{};
    if (scissor.empty()) {
        glScissor(0, 0, 0, 0);
        return;
    }
    // Targets hold their top row first, so scissor rows count from the top as frame rows do.
    glScissor(scissor.x - target.area.x, scissor.y - target.area.y, scissor.width, scissor.height);
}

}  // namespace runtime
