/*
 * Draws a field in layers: background and border, selection, text texture, then caret. The layers
 * share one text origin, which carries alignment and scrolling, so highlight and caret line up
 * with the glyphs. The text is rasterised into a cached texture that is renewed only when it no
 * longer fits what is asked for, while the flat parts are filled anew on each draw.
 */
#include "runtime/text/TextField.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/RenderContext.h"
#include "runtime/text/TextRaster.h"

namespace runtime {

namespace {

/// A raster drawn within this share of the wanted resolution is sharp enough to keep.
constexpr double SCALE_TOLERANCE = 0.005;
/// How strongly the selection shows behind the text, in the text's colour.
constexpr double SELECTION_ALPHA = 0.3;

/// How much of the free room in the box lies left of the text.
double leftShare(TextAlign align)
{
    switch (align) {
    case TextAlign::Center:
        return 0.5;
    case TextAlign::Right:
        return 1;
    case TextAlign::Left:
        break;
    }
    return 0;
}

double channel(double value, double multiplier, double offset)
{
    return std::clamp(value * multiplier + offset, 0.0, 255.0);
}

/// A flat colour through the context's colour transform, premultiplied as the compositor takes it.
Rgba shade(std::uint32_t rgb, double alpha, const ColorTransform& color)
{
    // Alpha goes through the transform on the 0 to 255 scale, like the colours, because the
    // offsets are in those units. With an identity transform, 0xFF8000 at alpha 0.5 becomes red
    // 128, green 64, blue 0 and alpha 128.
    const double a = channel(alpha * 255, color.alphaMultiplier, color.alphaOffset) / 255;
    const auto premultiplied = [a](double value) { return static_cast<std::uint8_t>(std::lround(value * a)); };
    return {premultiplied(channel((rgb >> 16) & 0xFF, color.redMultiplier, color.redOffset)),
            premultiplied(channel((rgb >> 8) & 0xFF, color.greenMultiplier, color.greenOffset)),
            premultiplied(channel(rgb & 0xFF, color.blueMultiplier, color.blueOffset)),
            static_cast<std::uint8_t>(std::lround(a * 255))};
}

void fill(RenderContext& context, const Rect& rect, std::uint32_t rgb, double alpha = 1)
{
    if (!rect.empty()) {
        context.compositor().fillRect(rect, context.matrix(), shade(rgb, alpha, context.color()));
    }
}

}  // namespace

Point TextField::textOrigin() const
{
    const Rect extent = layout().extent();
    // A wrapped text starts at the gutter whatever the alignment, and its extent's x is not taken
    // off, so the horizontal place of each line comes from the layout alone.
    if (wordWrap_) {
        return {GUTTER, GUTTER - extent.y};
    }
    const double room = box_.width - 2 * GUTTER - extent.width;
    // Alignment only acts while there is room to spare. In a box of 100, text 40 wide leaves 56,
    // so it starts at 2, 30 or 58 for left, centre and right. Text that fills or overflows the box
    // starts at the gutter, less the scroll.
    const double x = room > 0 ? GUTTER + room * leftShare(format_.align) : GUTTER - scrollX_;
    return {x - extent.x, GUTTER - extent.y};
}

void TextField::drawContent(RenderContext& context) const
{
    if (box_.width <= 0 || box_.height <= 0) {
        return;
    }
    drawBox(context);
    drawSelection(context);
    updateTexture(context);
    if (texture_) {
        const Rect pixels{0, 0, static_cast<double>(texture_->width()), static_cast<double>(texture_->height())};
        // Dividing by the scale the raster was really drawn at turns pixels back into local units:
        // 200 pixels at scale 2 cover 100 units, and a raster drawn at a lowered scale still
        // covers its full area.
        context.drawTexture(*texture_, pixels, {0, 0, pixels.width / rasterScale_, pixels.height / rasterScale_});
    }
    drawCaret(context);
}

void TextField::drawBox(RenderContext& context) const
{
    const Rect box = contentBounds();
    if (background_) {
        fill(context, box, *background_);
    }
    if (border_) {
        // A hairline of one target pixel, inside the box.
        const double line = std::min(1 / context.pixelScale(), std::min(box.width, box.height) / 2);
        fill(context, {box.x, box.y, box.width, line}, *border_);
        fill(context, {box.x, box.bottom() - line, box.width, line}, *border_);
        // The side strips leave out the corners that the top and bottom strips cover, so a
        // translucent border does not blend twice there. In a box too flat for them their height
        // is 0 and nothing is filled.
        fill(context, {box.x, box.y + line, line, box.height - 2 * line}, *border_);
        fill(context, {box.right() - line, box.y + line, line, box.height - 2 * line}, *border_);
    }
}

void TextField::drawSelection(RenderContext& context) const
{
    if (!focused_ || !editor_.hasSelection()) {
        return;
    }
    const Point origin = textOrigin();
    const int begin = editor_.selectionBegin();
    const int end = editor_.selectionEnd();
    for (const auto& line : layout().lines()) {
        const int from = std::max(begin, line.begin);
        // Cuts the selection down to this line: 3 to 9 on a line from 0 to 5 gives 3 to 5. A line
        // it does not touch ends up with from at or past to.
        const int to = std::min(end, line.end);
        if (from >= to) {
            continue;
        }
        const double left = layout().caretRect(from).x;
        // A selection that runs on past the line's end covers the rest of the line.
        const double right = to == line.end && end > line.end ? line.x + line.width : layout().caretRect(to).x;
        const Rect area{origin.x + left, origin.y + line.y, right - left, line.height};
        // Scrolled or overflowing text can reach beyond the box, so the highlight is clipped to
        // it. Its colour is the default format's, even over characters that a span recolours.
        fill(context, area.intersected(contentBounds()), format_.color, SELECTION_ALPHA);
    }
}

void TextField::drawCaret(RenderContext& context) const
{
    if (!focused_ || type_ != TextFieldType::Input || editor_.hasSelection()) {
        return;
    }
    const Rect caret = layout().caretRect(editor_.caret());
    const Point origin = textOrigin();
    const double width = 1 / context.pixelScale();
    // A caret at the far right is pulled in by its own width; otherwise clipping to the box would
    // remove it entirely.
    const double x = std::clamp(origin.x + caret.x, 0.0, std::max(0.0, box_.width - width));
    const Rect area{x, origin.y + caret.y, width, caret.height};
    fill(context, area.intersected(contentBounds()), format_.color);
}

void TextField::updateTexture(RenderContext& context) const
{
    Compositor& compositor = context.compositor();
    const double wanted = context.pixelScale();
    const Point origin = textOrigin();
    // Compares with the resolution last asked for, not the one achieved. A very large field is
    // drawn at a lower scale, and comparing with that would rasterise it again on every draw.
    const bool sharpEnough = std::abs(wanted - rasterWanted_) <= rasterWanted_ * SCALE_TOLERANCE;
    if (!rasterStale_ && textureOwner_ == &compositor && sharpEnough && origin == rasterOrigin_) {
        return;
    }
    rasterStale_ = false;
    rasterWanted_ = wanted;
    rasterOrigin_ = origin;
    if (editor_.text().empty()) {
        texture_.reset();
        // Recording the owner for empty text as well lets the next draw return early, though there
        // is no texture.
        textureOwner_ = &compositor;
        return;
    }
    TextRaster raster = rasteriseText(layout(), box_, origin, wanted);
    rasterScale_ = raster.pixelScale;
    // A texture of the same size and the same compositor is overwritten in place; any other case
    // needs a new one.
    const bool sameSize =
        texture_ && texture_->width() == raster.image.width() && texture_->height() == raster.image.height();
    if (textureOwner_ == &compositor && sameSize) {
        compositor.updateTexture(*texture_, raster.image);
    } else {
        texture_ = compositor.createTexture(raster.image);
    }
    textureOwner_ = &compositor;
}

}  // namespace runtime
