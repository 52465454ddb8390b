#include "runtime/display/TreeRenderer.h"

#include <algorithm>
#include <cstdint>
#include <variant>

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

/// A wide blur over a large layer is filtered at half the resolution: a quarter of the pixels with half the taps
/// each, and a blur that wide hides what the lost resolution would show. Below these sizes full resolution is
/// cheap enough and looks sharper.
constexpr double REDUCE_FROM_BLUR_PX = 2;
constexpr std::int64_t REDUCE_FROM_LAYER_PX = std::int64_t{256} * 256;
constexpr double REDUCTION = 2;

/// How many times smaller than the target the layer of `filters` over `area` is drawn and filtered.
double layerReduction(const FilterList& filters, double filterScale, const PixelRect& area)
{
    if (static_cast<std::int64_t>(area.width) * area.height < REDUCE_FROM_LAYER_PX) {
        return 1;
    }
    for (const Filter& filter : filters) {
        const auto* blur = std::get_if<BlurFilter>(&filter);
        if (!blur || blur->quality < 1 || std::min(blur->blurX, blur->blurY) * filterScale < REDUCE_FROM_BLUR_PX) {
            return 1;
        }
    }
    return REDUCTION;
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
    const double filterScale = local.pass().filterScale;
    const Rect bounds = object.boundsThrough(Matrix{});
    const double reduction = layerReduction(object.filters_, filterScale, layerArea(bounds, local.matrix()));
    Point shift;
    if (!cache || cache->reduction != reduction || !cache->fits(local.matrix(), compositor, shift)) {
        const Matrix toLayer = Matrix::scaling(1 / reduction, 1 / reduction) * local.matrix();
        const PixelRect area = layerArea(bounds, toLayer);
        if (area.empty()) {
            return;
        }
        // The layer holds the object uncoloured; its colour and opacity apply to the filtered result, so that a
        // fading object fades its glow with it and the cache survives a fade.
        compositor.beginLayer(area);
        RenderContext inLayer = local.with(toLayer, ColorTransform{}).unculled();
        object.drawSubtree(inLayer);
        cache = std::make_unique<FilterCache>();
        cache->source = compositor.endLayer();
        cache->area = area;
        cache->reduction = reduction;
        cache->matrix = local.matrix();
        cache->compositor = &compositor;
        shift = {};
    }
    if (!cache->texture) {
        Point grown;
        cache->texture = compositor.applyFilters(*cache->source, object.filters_, filterScale / reduction, grown);
        cache->origin = {cache->area.x - grown.x, cache->area.y - grown.y};
    }
    const Texture& texture = *cache->texture;
    const Rect source{0, 0, static_cast<double>(texture.width()), static_cast<double>(texture.height())};
    const Matrix place = Matrix::translation(shift.x, shift.y) * Matrix::scaling(reduction, reduction) *
                         Matrix::translation(cache->origin.x, cache->origin.y);
    compositor.drawTexture(texture, source, place, local.color(), local.smoothing(Smoothing::Linear));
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
    const RenderContext inLayer = local.unculled();
    std::shared_ptr<Texture> content;
    FilterCache* kept = nullptr;
    bool contentKept = false;
    if (object.filters_.empty()) {
        // Without filters the cache holds the drawn content, so that a mask moving over still content (a torch
        // over its curtain) only draws the mask again. Content moved by whole pixels (a zoomed torch room
        // scrolling) is the same layer moved: only its mask is drawn again, where the content now stands.
        std::unique_ptr<FilterCache> uncached;
        auto& cache = local.pass().useFilterCache ? object.filterCache_ : uncached;
        Point shift;
        const auto movedBy = [](PixelRect layer, Point by) {
            return PixelRect{layer.x + static_cast<int>(by.x), layer.y + static_cast<int>(by.y), layer.width,
                             layer.height};
        };
        if (cache && cache->fits(local.matrix(), compositor, shift) && cache->color == local.color() &&
            movedBy(cache->area, shift) == area) {
            content = cache->source;
            contentKept = true;
            cache->area = area;
            cache->matrix = local.matrix();
        } else {
            compositor.beginLayer(area);
            renderPlaced(object, inLayer);
            content = compositor.endLayer();
            cache = std::make_unique<FilterCache>();
            cache->source = content;
            cache->area = area;
            cache->matrix = local.matrix();
            cache->color = local.color();
            cache->compositor = &compositor;
        }
        kept = uncached ? nullptr : cache.get();
    } else {
        compositor.beginLayer(area);
        renderFiltered(object, inLayer);
        content = compositor.endLayer();
    }

    // The mask is drawn where it stands, relative to the object, whatever its own visibility. A kept layer of it
    // holds all of it, whatever the damage, and serves until the mask moves or anything in it changes: a torch at
    // rest then costs no more than its curtain's layer.
    const Matrix maskMatrix = local.matrix() * mask.matrixTo(&object);
    std::shared_ptr<Texture> alpha;
    bool maskKept = false;
    // The layer covers the area it was drawn for: content that grew or moved needs the mask over its new area.
    if (kept && kept->maskLayer && kept->maskMatrix == maskMatrix && kept->maskArea == area) {
        alpha = kept->maskLayer;
        maskKept = true;
    } else {
        compositor.beginLayer(area);
        RenderContext maskContext = (kept ? inLayer : local).with(maskMatrix, ColorTransform{});
        mask.drawSubtree(maskContext);
        alpha = compositor.endLayer();
        if (kept) {
            kept->maskLayer = alpha;
            kept->maskArea = area;
            kept->maskMatrix = maskMatrix;
            kept->masked.reset();
        }
    }
    if (!contentKept || !maskKept) {
        compositor.drawMasked(*content, *alpha, area);
        return;
    }
    // Content and mask that stood still since the last frame keep their product too, drawn as one picture: a
    // curtain over the whole room read through its mask, two textures for every pixel, is most of such a room's
    // frame. A torch on the move draws its mask anew at each frame and never pays for the product.
    if (!kept->masked) {
        compositor.beginLayer(area);
        compositor.drawMasked(*content, *alpha, area);
        kept->masked = compositor.endKeptLayer();
    }
    const Texture& product = *kept->masked;
    compositor.drawTexture(product, Rect{0, 0, 1.0 * product.width(), 1.0 * product.height()},
                           Matrix::translation(area.x, area.y), ColorTransform{}, Smoothing::Nearest);
}

}  // namespace runtime
