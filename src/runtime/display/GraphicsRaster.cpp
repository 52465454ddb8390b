#include "runtime/display/GraphicsRaster.h"

#include <algorithm>

#include "runtime/display/Graphics.h"
#include "runtime/display/RenderContext.h"

namespace runtime {

bool GraphicsRaster::fits(const Graphics& graphics, const RenderContext& context, double scale) const
{
    return texture_ && compositor_ == &context.compositor() && version_ == graphics.version() &&
           scale_ <= scale * SCALE_TOLERANCE && scale_ * SCALE_TOLERANCE >= scale;
}

void GraphicsRaster::draw(const Graphics& graphics, const RenderContext& context)
{
    // A clear drawing (a screen's input catcher) still takes taps but shows nothing: it needs no raster.
    if (graphics.empty() || graphics.transparent()) {
        return;
    }
    double scale = context.pixelScale();
    if (scale <= 0) {
        return;
    }
    if (version_ != graphics.version() || !texture_) {
        bounds_ = graphics.bounds();
    }
    if (bounds_.empty()) {
        return;
    }
    // Art too large for a raster at this scale is kept at the largest that fits, so it is not made anew each frame.
    scale = std::min(scale, MAX_SIDE / std::max(bounds_.width, bounds_.height));
    if (!fits(graphics, context, scale)) {
        const Rect& drawn = bounds_;
        // A pixel of margin keeps the smoothed edges inside the raster.
        area_ = drawn.inflated(1 / scale);
        const Image image = graphics.rasterise(area_, scale);
        texture_ = context.compositor().createTexture(image);
        compositor_ = &context.compositor();
        version_ = graphics.version();
        scale_ = scale;
    }
    const Rect source{0, 0, static_cast<double>(texture_->width()), static_cast<double>(texture_->height())};
    const Rect destination{area_.x, area_.y, texture_->width() / scale_, texture_->height() / scale_};
    context.drawTexture(*texture_, source, destination, Smoothing::Linear);
}

}  // namespace runtime
