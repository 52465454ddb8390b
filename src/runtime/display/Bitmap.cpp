/*
 * Draws a picture, or the part of it set by setPart, and keeps the picture informed of who shows
 * it. Registration as a viewer lasts as long as the bitmap holds the picture, while viewerArrived
 * and viewerLeft follow its time on stage. Bounds and drawing both start from shownArea, so they
 * agree on the size.
 */
#include "runtime/display/Bitmap.h"

#include "runtime/display/RenderContext.h"
#include "runtime/render/PiecedTexture.h"

namespace runtime {

Bitmap::Bitmap(Ref<Picture> picture, bool smoothing) : picture_(std::move(picture)), smoothing_(smoothing) {}

Bitmap::~Bitmap()
{
    if (picture_) {
        picture_->removeViewer(this);
    }
}

void Bitmap::created()
{
    if (picture_) {
        picture_->addViewer(self<Bitmap>());
    }
}

void Bitmap::setPicture(Ref<Picture> picture)
{
    // Setting the same picture again must not unregister and register the bitmap or cause a
    // redraw.
    if (picture == picture_) {
        return;
    }
    if (picture_) {
        picture_->removeViewer(this);
        // Off stage no arrival was reported for the old picture, so no leaving is either; this
        // keeps the two calls paired across a swap.
        if (onStage()) {
            picture_->viewerLeft();
        }
    }
    picture_ = std::move(picture);
    if (picture_) {
        picture_->addViewer(self<Bitmap>());
        if (onStage()) {
            picture_->viewerArrived();
        }
    }
    invalidate();
}

void Bitmap::setSmoothing(bool smoothing)
{
    if (smoothing != smoothing_) {
        smoothing_ = smoothing;
        invalidate();
    }
}

void Bitmap::setPart(std::optional<Rect> part)
{
    if (part != part_) {
        part_ = part;
        invalidate();
    }
}

Rect Bitmap::shownArea() const
{
    if (!picture_) {
        return {};
    }
    const Rect whole{0, 0, picture_->width(), picture_->height()};
    // A part that reaches past the picture is cut to it: x 90 and width 20 in a picture 100 wide
    // shows a width of 10.
    return part_ ? part_->intersected(whole) : whole;
}

Rect Bitmap::contentBounds() const
{
    const Rect shown = shownArea();
    return {0, 0, shown.width, shown.height};
}

void Bitmap::drawContent(RenderContext& context) const
{
    const Rect shown = shownArea();
    if (shown.empty()) {
        return;
    }
    const Texture& texture = picture_->textureFor(context.compositor());
    const double density = picture_->density();
    // Stage units become picture pixels: at density 2, a shown area at x 10 with width 50 reads
    // from pixel 20 over 100 pixels.
    const Rect source{shown.x * density, shown.y * density, shown.width * density, shown.height * density};
    const Smoothing smoothing = smoothing_ ? Smoothing::Linear : Smoothing::Nearest;
    const auto* pieced = dynamic_cast<const PiecedTexture*>(&texture);
    if (pieced == nullptr) {
        context.drawTexture(texture, source, Rect{0, 0, shown.width, shown.height}, smoothing);
        return;
    }
    // A colour that lends clear pixels opacity shows them too, which only the whole picture can draw; none of
    // our art is coloured so, and the whole texture is made only when it is.
    if (context.color().alphaOffset > 0) {
        // The image is passed as a callback, so picture_->image() runs only if whole() asks for
        // it.
        const Texture& whole = pieced->whole(context.compositor(), [&]() -> const Image& { return picture_->image(); });
        context.drawTexture(whole, source, Rect{0, 0, shown.width, shown.height}, smoothing);
        return;
    }
    // Each piece draws the part of the shown area that it covers, where the whole picture would have drawn it.
    for (const PiecedTexture::Piece& piece : pieced->pieces()) {
        const Rect part = source.intersected(
            Rect{1.0 * piece.shown.x, 1.0 * piece.shown.y, 1.0 * piece.shown.width, 1.0 * piece.shown.height});
        if (part.empty()) {
            continue;
        }
        // Back from pixels to stage units, relative to the shown corner: at density 2 with shown.x
        // 10, a part at pixel 40 and 20 wide is drawn at 40 / 2 - 10 = 10, 10 wide.
        const Rect drawn{part.x / density - shown.x, part.y / density - shown.y, part.width / density,
                         part.height / density};
        // Moves the part from picture pixels to the piece's own texture: part.x 40 with held.x 32
        // and placed.x 1 reads from 9.
        const Rect inTexture{part.x - piece.held.x + piece.placed.x, part.y - piece.held.y + piece.placed.y, part.width,
                             part.height};
        context.drawTexture(*piece.texture, inTexture, drawn, smoothing);
    }
}

void Bitmap::enteredStage()
{
    if (picture_) {
        picture_->viewerArrived();
    }
}

void Bitmap::leftStage()
{
    if (picture_) {
        picture_->viewerLeft();
    }
}

}  // namespace runtime
