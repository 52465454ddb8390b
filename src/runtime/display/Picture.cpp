/*
 * Pixels are kept premultiplied and converted to straight colour at the edges where callers read
 * or write them. While a source can give them again they are decoded on demand and dropped once in
 * a texture; the first write ends that and makes them the picture's own. Each write raises a
 * version and tells the viewers, and the next request for a texture compares versions to see
 * whether it must be refreshed. The number of viewers on stage decides when the texture is given
 * back.
 */
#include "runtime/display/Picture.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/RenderContext.h"
#include "runtime/render/CpuFilters.h"
#include "runtime/render/FilterMath.h"
#include "runtime/render/PiecedTexture.h"
#include "runtime/render/SoftwareCompositor.h"
#include "runtime/render/VisiblePieces.h"

namespace runtime {

namespace {

// Adding 127 before the division rounds to nearest. 0x80FF4000 has alpha 128, so red 255 becomes
// 128 and green 64 becomes 32.
Rgba premultiplied(std::uint32_t argb)
{
    const std::uint32_t a = argb >> 24;
    const auto scaled = [a](std::uint32_t channel) { return static_cast<std::uint8_t>((channel * a + 127) / 255); };
    return {scaled((argb >> 16) & 0xFF), scaled((argb >> 8) & 0xFF), scaled(argb & 0xFF), static_cast<std::uint8_t>(a)};
}

// Reverses premultiplied up to rounding: at alpha 128, 128 gives 255 and 32 gives 64 again. Faint
// pixels lose detail: at alpha 1, a channel of 200 is stored as 1 and reads back as 255. Clear
// pixels have no colour left and read as 0.
std::uint32_t unpremultiplied(Rgba pixel)
{
    if (pixel.a == 0) {
        return 0;
    }
    const auto straight = [&](std::uint8_t channel) {
        return std::min<std::uint32_t>(255, (channel * 255u + pixel.a / 2) / pixel.a);
    };
    return (std::uint32_t{pixel.a} << 24) | (straight(pixel.r) << 16) | (straight(pixel.g) << 8) | straight(pixel.b);
}

/// The texture of `image`: of its visible pieces alone when it comes from a file and is mostly clear. Pixels as a
/// file gives them never change, so their pieces are found once; pixels drawn on may change every frame.
std::shared_ptr<Texture> textureOf(Compositor& compositor, const Image& image, bool fromFile)
{
    if (fromFile && !image.empty()) {
        const auto pieces = visiblePieces(image);
        const PixelRect whole{0, 0, image.width(), image.height()};
        // A single piece that covers everything would save nothing, so such an image gets an
        // ordinary texture.
        if (pieces.size() != 1 || pieces.front().held != whole) {
            return std::make_shared<PiecedTexture>(compositor, image, pieces);
        }
    }
    return compositor.createTexture(image);
}

std::uint8_t clampByte(double value)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

// A density that is not positive becomes 1, as sizes in stage units are divided by it.
Picture::Picture(Image image, double density) : image_(std::move(image)), density_(density > 0 ? density : 1) {}

Picture::Picture(std::function<Image()> decode, double density, std::optional<Size> pixelSize, DecodeAhead ahead)
    : decoded_(false), source_(std::move(decode)), ahead_(std::move(ahead)), knownSize_(pixelSize),
      density_(density > 0 ? density : 1)
{
}

// Works on a const picture because the pixels are only a cache of the source. An empty source
// gives an empty image.
const Image& Picture::pixels() const
{
    if (!decoded_) {
        image_ = source_ ? source_() : Image{};
        decoded_ = true;
    }
    return image_;
}

Image& Picture::ownPixels()
{
    // Decoding comes before the source is dropped, or its pixels would be lost. An empty source_
    // is what later tells textureFor to keep them.
    pixels();
    source_ = nullptr;
    ahead_ = {};
    knownSize_.reset();
    return image_;
}

std::pair<int, int> Picture::size() const
{
    // Answers from the known size while the pixels are absent, so that measuring a picture does
    // not decode it.
    if (!decoded_ && knownSize_) {
        return {static_cast<int>(knownSize_->width), static_cast<int>(knownSize_->height)};
    }
    const Image& image = pixels();
    return {image.width(), image.height()};
}

Ref<Picture> Picture::blank(double width, double height, double density, Rgba fill)
{
    // Rounds to whole pixels: 10.3 units at density 2 are 20.6, so 21 pixels. Negative sizes
    // become 0.
    const int pixelWidth = std::max(0, static_cast<int>(std::lround(width * density)));
    const int pixelHeight = std::max(0, static_cast<int>(std::lround(height * density)));
    return std::make_shared<Picture>(Image(pixelWidth, pixelHeight, fill), density);
}

std::uint32_t Picture::pixel(int x, int y) const
{
    const Image& image = pixels();
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) {
        return 0;
    }
    return unpremultiplied(image.at(x, y));
}

void Picture::setPixel(int x, int y, std::uint32_t argb)
{
    Image& image = ownPixels();
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) {
        return;
    }
    image.at(x, y) = premultiplied(argb);
    changed();
}

Ref<Picture> Picture::copy(const Rect& area) const
{
    const PixelRect pixels = PixelRect::covering(Matrix::scaling(density_, density_).apply(area));
    return std::make_shared<Picture>(this->pixels().copy(pixels), density_);
}

void Picture::fill(std::uint32_t argb)
{
    fillRect(Rect{0, 0, width(), height()}, argb);
}

void Picture::fillRect(const Rect& area, std::uint32_t argb)
{
    const Rgba colour = premultiplied(argb);
    ownPixels();
    // Clipped to the image, so the loops never write outside it. The colour replaces what was
    // there, alpha included, and is not blended over it.
    const PixelRect pixels = PixelRect::covering(Matrix::scaling(density_, density_).apply(area))
                                 .intersected(PixelRect{0, 0, image_.width(), image_.height()});
    for (int y = pixels.y; y < pixels.y + pixels.height; ++y) {
        for (int x = pixels.x; x < pixels.x + pixels.width; ++x) {
            image_.at(x, y) = colour;
        }
    }
    changed();
}

// Works on straight colour, so that alpha and the channels change independently: alpha 128 with a
// multiplier of 0.5 gives 64 and leaves red as it was. A clear pixel counts as black, so an alpha
// offset of 255 alone turns it opaque black.
void Picture::applyColorTransform(const ColorTransform& color)
{
    for (Rgba& pixel : ownPixels().pixels()) {
        const std::uint32_t straight = unpremultiplied(pixel);
        const double a = (straight >> 24) * color.alphaMultiplier + color.alphaOffset;
        const double r = ((straight >> 16) & 0xFF) * color.redMultiplier + color.redOffset;
        const double g = ((straight >> 8) & 0xFF) * color.greenMultiplier + color.greenOffset;
        const double b = (straight & 0xFF) * color.blueMultiplier + color.blueOffset;
        pixel = premultiplied((std::uint32_t{clampByte(a)} << 24) | (std::uint32_t{clampByte(r)} << 16) |
                              (std::uint32_t{clampByte(g)} << 8) | clampByte(b));
    }
    changed();
}

void Picture::applyFilters(const FilterList& filters)
{
    ownPixels();
    for (const auto& filter : filters) {
        const PixelMargin margin = pixelMarginOf(filter, density_);
        const Image grown = filteredOnCpu(image_, filter, density_);
        // The filtered image is larger by its margins; copying from the left and top margin cuts
        // the original frame back out, so the next filter starts at the same size and position.
        image_ = grown.copy(PixelRect{margin.left, margin.top, image_.width(), image_.height()});
    }
    changed();
}

void Picture::draw(const DisplayObject& object, const Matrix& matrix, const ColorTransform& color)
{
    const Matrix own = object.matrix();
    ownPixels();
    // A placement that flattens the object to nothing has no inverse, which the matrix below
    // needs.
    if (own.determinant() == 0 || image_.empty()) {
        return;
    }
    SoftwareCompositor cpu;
    cpu.beginFrame(image_.width(), image_.height(), PixelRect{0, 0, image_.width(), image_.height()}, Rgba{});
    const auto current = cpu.createTexture(image_);
    const Rect whole{0, 0, static_cast<double>(image_.width()), static_cast<double>(image_.height())};
    // The present pixels go in first, one to one, so that the object is drawn over them.
    cpu.drawTexture(*current, whole, Matrix{}, ColorTransform{}, Smoothing::Nearest);
    RenderPass pass;
    pass.filterScale = density_;
    pass.useFilterCache = false;
    // The object's own placement gives way to `matrix`; everything else about it is drawn as on stage.
    const Matrix toPixels = Matrix::scaling(density_, density_) * matrix * own.inverted();
    RenderContext context(cpu, toPixels, color, pass);
    object.render(context);
    cpu.endFrame();
    image_ = cpu.readPixels();
    changed();
}

void Picture::replace(Image image)
{
    ownPixels();
    image_ = std::move(image);
    changed();
}

// Makes the texture anew when there is none, it belongs to another compositor or the size differs;
// otherwise it refreshes it only when the version moved. A current texture whose size is known
// costs no decoding.
const Texture& Picture::textureFor(Compositor& compositor)
{
    const auto [width, height] = size();
    // Pieces are made once of pixels that do not change: written ones make the texture again.
    const bool pieced = dynamic_cast<const PiecedTexture*>(texture_.get()) != nullptr;
    if (!texture_ || textureOwner_ != &compositor || texture_->width() != width || texture_->height() != height ||
        (pieced && textureVersion_ != version_)) {
        texture_ = textureOf(compositor, pixels(), source_ != nullptr);
        textureOwner_ = &compositor;
    } else if (textureVersion_ != version_) {
        compositor.updateTexture(*texture_, pixels());
    }
    textureVersion_ = version_;
    if (source_) {
        // The source can give these pixels again; until then the texture is the only copy. Its size is what the
        // file decoded to, which is none for a damaged body behind a sound header: that one is not decoded again.
        knownSize_ = Size{static_cast<double>(texture_->width()), static_cast<double>(texture_->height())};
        image_ = Image{};
        decoded_ = false;
    }
    return *texture_;
}

void Picture::changed()
{
    ++version_;
    std::erase_if(viewers_, [](const Weak<Bitmap>& viewer) { return viewer.expired(); });
    // Notifies from a copy, since a viewer may add or remove viewers in response and so change the
    // list being walked.
    const auto viewers = viewers_;
    for (const auto& viewer : viewers) {
        if (auto bitmap = viewer.lock()) {
            bitmap->pictureChanged();
        }
    }
}

bool Picture::shownOnStage() const
{
    return std::any_of(viewers_.begin(), viewers_.end(), [](const Weak<Bitmap>& viewer) {
        const auto bitmap = viewer.lock();
        return bitmap && bitmap->shownOnStage();
    });
}

void Picture::viewerArrived()
{
    ++viewersOnStage_;
    // Only for a viewer that would be drawn now: the pictures of hidden parts (a room's later states, say) decode
    // when first drawn, so that they hold no memory until then.
    if (!decoded_ && !texture_ && shownOnStage()) {
        decodeAhead();
    }
}

// With pixels or a texture already here, nothing decoded ahead is still awaited, so there is
// nothing to cancel.
void Picture::releaseAheadUnlessShown()
{
    if (!decoded_ && !texture_ && ahead_.cancel && !shownOnStage()) {
        ahead_.cancel();
    }
}

void Picture::decodeAhead()
{
    if (!decoded_ && !texture_ && source_ && ahead_.start) {
        ahead_.start();
    }
}

void Picture::viewerLeft()
{
    viewersOnStage_ = std::max(0, viewersOnStage_ - 1);
    if (viewersOnStage_ == 0) {
        // The next draw makes it again, from the picture's own pixels or by decoding the source
        // once more.
        texture_.reset();
        textureOwner_ = nullptr;
        // Pixels decoded ahead for a frame that never came would otherwise stay until the picture goes.
        if (!decoded_ && ahead_.cancel) {
            ahead_.cancel();
        }
    }
}

void Picture::removeViewer(const Bitmap* viewer)
{
    // Viewers that no longer exist are swept out along with the one named.
    std::erase_if(viewers_, [&](const Weak<Bitmap>& held) {
        const auto bitmap = held.lock();
        return !bitmap || bitmap.get() == viewer;
    });
}

}  // namespace runtime
