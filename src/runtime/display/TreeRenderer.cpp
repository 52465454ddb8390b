#include "runtime/display/TreeRenderer.h"

#include <algorithm>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/FilterCache.h"
#include "runtime/display/RenderContext.h"

namespace runtime {

namespace {

/// Layers larger than this on a side are cut down to the target around them; nothing on screen needs more.
constexpr int MAX_LAYER_SIDE = 8192;

/// Whole pixels of the target that `local` covers through `matrix` with the drawing fringe, limited to a sane
/// layer size. A layer keeps the fringe, so that what it holds looks the same whatever else widens the layer.
PixelRect layerArea(const Rect& local, const Matrix& matrix)
{
    PixelRect area = PixelRect::covering(matrix.apply(local));
    area = area.grown(kDrawingFringe);
    if (area.width > MAX_LAYER_SIDE) {
        area.width = MAX_LAYER_SIDE;
    }
    if (area.height > MAX_LAYER_SIDE) {
        area.height = MAX_LAYER_SIDE;
    }
    return area;
}

bool missesCull(const RenderPass& pass, const Rect& drawn)
{
    if (!pass.cull || drawn.empty()) {
        return false;
    }
    const PixelRect area = PixelRect::covering(pass.stageToTarget.apply(drawn)).grown(kDrawingFringe);
    const PixelRect& cull = *pass.cull;
    return area.x >= cull.x + cull.width || area.y >= cull.y + cull.height || area.x + area.width <= cull.x ||
           area.y + area.height <= cull.y;
}

}  // namespace

void TreeRenderer::render(const DisplayObject& object, const RenderContext& context)
{
    if (!object.visible_ || object.isMask()) {
        return;
    }
    if (missesCull(context.pass(), object.drawnBounds_)) {
        return;
    }
    ColorTransform own = object.color_;
    own.alphaMultiplier *= object.alpha_;
    const RenderContext local = context.within(object.matrix(), own);
    if (const DisplayObject* mask = object.mask()) {
        renderMasked(object, *mask, local);
    } else if (!object.filters_.empty()) {
        renderFiltered(object, local);
    } else {
        renderPlaced(object, local);
    }
}

void TreeRenderer::renderPlaced(const DisplayObject& object, const RenderContext& local)
{
    RenderContext drawing = local;
    object.drawSubtree(drawing);
}

void TreeRenderer::renderFiltered(const DisplayObject& object, const RenderContext& local)
{
    Compositor& compositor = local.compositor();
    std::unique_ptr<FilterCache> uncached;
    auto& cache = local.pass().useFilterCache ? object.filterCache_ : uncached;
    Point shift;
    if (!cache || !cache->fits(local.matrix(), compositor, shift)) {
        const PixelRect area = layerArea(object.boundsThrough(Matrix{}), local.matrix());
        if (area.empty()) {
            return;
        }
        // The layer holds the object uncoloured; its colour and opacity apply to the filtered result, so that a
        // fading object fades its glow with it and the cache survives a fade.
        compositor.beginLayer(area);
        RenderContext inLayer = local.with(local.matrix(), ColorTransform{}).unculled();
        object.drawSubtree(inLayer);
        const auto layer = compositor.endLayer();
        Point grown;
        auto filtered = compositor.applyFilters(*layer, object.filters_, local.pass().filterScale, grown);
        cache = std::make_unique<FilterCache>();
        cache->texture = std::move(filtered);
        cache->origin = {area.x - grown.x, area.y - grown.y};
        cache->matrix = local.matrix();
        cache->compositor = &compositor;
        shift = {};
    }
    const Texture& texture = *cache->texture;
    const Rect source{0, 0, static_cast<double>(texture.width()), static_cast<double>(texture.height())};
    compositor.drawTexture(texture, source, Matrix::translation(cache->origin.x + shift.x, cache->origin.y + shift.y),
                           local.color(), local.smoothing(Smoothing::Linear));
}

void TreeRenderer::renderMasked(const DisplayObject& object, const DisplayObject& mask, const RenderContext& local)
{
    Compositor& compositor = local.compositor();
    Rect reach = object.boundsThrough(Matrix{});
    if (!object.filters_.empty()) {
        const FilterMargin margin = marginOf(object.filters_);
        const double toLocal = local.pass().filterScale / std::max(local.pixelScale(), 1e-9);
        reach = {reach.x - margin.left * toLocal, reach.y - margin.top * toLocal,
                 reach.width + (margin.left + margin.right) * toLocal,
                 reach.height + (margin.top + margin.bottom) * toLocal};
    }
    const PixelRect area = layerArea(reach, local.matrix());
    if (area.empty()) {
        return;
    }
    compositor.beginLayer(area);
    const RenderContext inLayer = local.unculled();
    if (object.filters_.empty()) {
        renderPlaced(object, inLayer);
    } else {
        renderFiltered(object, inLayer);
    }
    const auto content = compositor.endLayer();

    compositor.beginLayer(area);
    // The mask is drawn where it stands, relative to the object, whatever its own visibility.
    RenderContext maskContext = local.with(local.matrix() * mask.matrixTo(&object), ColorTransform{});
    mask.drawSubtree(maskContext);
    const auto alpha = compositor.endLayer();
    compositor.drawMasked(*content, *alpha, area);
}

}  // namespace runtime
