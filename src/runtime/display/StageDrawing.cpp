// The stage's drawing: only what changed since the last frame, and only there, or everything afresh.
#include "runtime/display/Stage.h"

#include <algorithm>

#include "runtime/display/FrameDamage.h"
#include "runtime/display/RenderContext.h"
#include "runtime/render/Compositor.h"

namespace runtime {

bool Stage::renderFrame(Compositor& compositor)
{
    const StageLayout place = layout();
    // A window that changed size or density without telling is drawn anew too.
    const PixelRect window{0, 0, window_.pixelWidth(), window_.pixelHeight()};
    // Layout and window are compared separately: the layout holds no window size, and in some
    // modes two window sizes can give the same scale and origin.
    const bool all = everything_ || !(place == lastLayout_) || !(window == lastWindow_);
    lastLayout_ = place;
    lastWindow_ = window;
    // Joins what the tree reports with areas left behind by addDamage; both are used up here, so
    // the next frame starts with no pending damage.
    const Rect damage = FrameDamage::collect(*this, all).united(pendingDamage_);
    pendingDamage_ = {};
    everything_ = false;

    PixelRect area = window;
    if (!all) {
        if (damage.empty()) {
            return false;
        }
        // At scale 2 with origin 0, damage from x 10 to 20 covers pixels 20 to 40, and the fringe
        // widens that to 18 to 42. The cut to the viewport comes last, so the fringe cannot spill
        // into the bars.
        area = PixelRect::covering(place.stageToWindow().apply(damage));
        area = area.grown(kDrawingFringe);
        area = area.intersected(place.viewport);
    }
    // Reached with nothing to draw when the damage lies wholly outside the viewport.
    if (area.empty()) {
        return false;
    }

    draw(compositor, place, area, true);
    return true;
}

void Stage::renderWhole(Compositor& compositor)
{
    draw(compositor, layout(), PixelRect{0, 0, window_.pixelWidth(), window_.pixelHeight()}, false);
}

void Stage::draw(Compositor& compositor, const StageLayout& place, PixelRect area, bool useCaches)
{
    compositor.beginFrame(window_.pixelWidth(), window_.pixelHeight(), area, LETTERBOX);
    const PixelRect stageArea = area.intersected(place.viewport);
    if (!stageArea.empty()) {
        compositor.pushClip(stageArea);
        const PixelRect& shown = place.viewport;
        compositor.fillRect(Rect{static_cast<double>(shown.x), static_cast<double>(shown.y),
                                 static_cast<double>(shown.width), static_cast<double>(shown.height)},
                            Matrix{}, background_);
        RenderPass pass;
        // Exact fit can scale the axes differently; with scales 2 and 1, filters are sized by 1.
        pass.filterScale = std::min(place.scaleX, place.scaleY);
        pass.smoothing = quality_ != Quality::Low;
        pass.stageToTarget = place.stageToWindow();
        pass.useFilterCache = useCaches;
        // A whole drawing sets no cull, so no object is skipped for missing the area.
        if (useCaches) {
            pass.cull = stageArea;
        }
        RenderContext context(compositor, place.stageToWindow(), ColorTransform{}, pass);
        drawSubtree(context);
        compositor.popClip();
    }
    compositor.endFrame();
}

void Stage::addDamage(const Rect& area)
{
    pendingDamage_ = pendingDamage_.united(area);
}

}  // namespace runtime
