/*
 * Paints quads, layers, masks and filter halos into in-memory images, one pixel at a time.
 * beginFrame resets a stack of targets with the frame at the bottom; beginLayer pushes a layer
 * image and endLayer pops it into a texture, so drawing lands in whichever target is on top. Draw
 * calls work out a premultiplied colour per pixel and hand it to blend, which applies the target's
 * area and clips. Coordinates are frame pixels until blend turns them into image indices.
 * beginFrame must come first, because target() reads the back of the stack.
 */
#include "runtime/display/TestCompositor.h"

#include <algorithm>
#include <cmath>

namespace runtime::testing {

namespace {

class TestTexture : public Texture {
public:
    explicit TestTexture(Image pixels) : image(std::move(pixels)) {}
    int width() const override { return image.width(); }
    int height() const override { return image.height(); }
    Image image;
};

// The downcast is unchecked, so the texture must be a TestTexture, as createTexture makes.
const Image& pixelsOf(const Texture& texture)
{
    return static_cast<const TestTexture&>(texture).image;
}

// Rounds, then clamps before narrowing, so 127.5 gives 128 and 300 gives 255 instead of wrapping
// round.
std::uint8_t clampByte(double value)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// Undoes the premultiplication, transforms the straight colour, then multiplies by the new alpha.
// With only alphaMultiplier set to 0.5, {64, 0, 0, 128} has straight red 127.5 and new alpha 64,
// giving {32, 0, 0, 64}.
Rgba transformed(Rgba pixel, const ColorTransform& color)
{
    if (color.identity()) {
        return pixel;
    }
    const double alpha = pixel.a;
    // Zero alpha leaves no colour to recover, so it counts as black and avoids a division by zero;
    // offsets can still make the pixel visible.
    const auto straight = [&](std::uint8_t premultiplied) { return alpha > 0 ? premultiplied * 255.0 / alpha : 0; };
    const double a = std::clamp(alpha * color.alphaMultiplier + color.alphaOffset, 0.0, 255.0);
    const double r = std::clamp(straight(pixel.r) * color.redMultiplier + color.redOffset, 0.0, 255.0);
    const double g = std::clamp(straight(pixel.g) * color.greenMultiplier + color.greenOffset, 0.0, 255.0);
    const double b = std::clamp(straight(pixel.b) * color.blueMultiplier + color.blueOffset, 0.0, 255.0);
    return {clampByte(r * a / 255), clampByte(g * a / 255), clampByte(b * a / 255), clampByte(a)};
}

// Right and bottom edges are exclusive: {0, 0, 10, 10} and {6, 4, 10, 10} give {6, 4, 4, 6}.
// Rectangles that only touch do not overlap.
PixelRect intersect(const PixelRect& a, const PixelRect& b)
{
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || bottom <= top) {
        return {};
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace

std::shared_ptr<Texture> TestCompositor::createTexture(const Image& image)
{
    auto texture = std::make_shared<TestTexture>(image);
    // The list holds weak references, so counting bytes in textureBytes does not keep a texture
    // alive.
    textures_.push_back(texture);
    return texture;
}

void TestCompositor::updateTexture(Texture& texture, const Image& image)
{
    static_cast<TestTexture&>(texture).image = image;
}

std::size_t TestCompositor::textureBytes() const
{
    std::size_t bytes = 0;
    for (const auto& weak : textures_) {
        if (auto texture = weak.lock()) {
            bytes += texture->byteSize();
        }
    }
    return bytes;
}

void TestCompositor::beginFrame(int width, int height, PixelRect damage, Rgba background)
{
    if (frame_.width() != width || frame_.height() != height) {
        frame_ = Image(width, height);
    }
    // Records the damage as the caller gave it, before it is cut to the frame.
    lastDamage = damage;
    const PixelRect area = intersect(damage, {0, 0, width, height});
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            frame_.at(x, y) = background;
        }
    }
    layers_.clear();
    // The damaged area becomes the frame's first clip, so later drawing cannot touch pixels kept
    // from the previous frame. The targets are rebuilt here because clearing the layers frees
    // images that old targets may point to.
    targets_ = {Target{&frame_, {0, 0, width, height}, {area}}};
}

void TestCompositor::blend(int x, int y, Rgba source)
{
    Target& into = target();
    // A layer whose area starts at x 40 stores frame column 45 in its column 5.
    const int lx = x - into.area.x;
    const int ly = y - into.area.y;
    if (lx < 0 || ly < 0 || lx >= into.image->width() || ly >= into.image->height()) {
        return;
    }
    for (const auto& clip : into.clips) {
        if (x < clip.x || y < clip.y || x >= clip.x + clip.width || y >= clip.y + clip.height) {
            return;
        }
    }
    Rgba& under = into.image->at(lx, ly);
    // Source-over for premultiplied colours: {128, 0, 0, 128} on opaque white keeps about 0.498 of
    // the white and gives {255, 127, 127, 255}.
    const double keep = 1 - source.a / 255.0;
    under = {clampByte(source.r + under.r * keep), clampByte(source.g + under.g * keep),
             clampByte(source.b + under.b * keep), clampByte(source.a + under.a * keep)};
}

void TestCompositor::drawTexture(const Texture& texture, const Rect& source, const Matrix& matrix,
                                 const ColorTransform& color, Smoothing)
{
    const Image& pixels = pixelsOf(texture);
    const PixelRect cover = PixelRect::covering(matrix.apply(source));
    const Matrix back = matrix.inverted();
    for (int y = cover.y; y < cover.y + cover.height; ++y) {
        for (int x = cover.x; x < cover.x + cover.width; ++x) {
            // Maps the centre of each covered pixel back into the texture, so enlarging leaves no
            // holes. At double width, column 3 has its centre at 3.5, which maps to 1.75 and reads
            // texel 1.
            const Point at = back.apply(Point{x + 0.5, y + 0.5});
            if (!source.contains(at)) {
                continue;
            }
            // A source rectangle that reaches past the texture repeats its edge pixels.
            const int u = std::clamp(static_cast<int>(std::floor(at.x)), 0, pixels.width() - 1);
            const int v = std::clamp(static_cast<int>(std::floor(at.y)), 0, pixels.height() - 1);
            blend(x, y, transformed(pixels.at(u, v), color));
        }
    }
}

void TestCompositor::fillRect(const Rect& rect, const Matrix& matrix, Rgba color)
{
    const PixelRect cover = PixelRect::covering(matrix.apply(rect));
    const Matrix back = matrix.inverted();
    for (int y = cover.y; y < cover.y + cover.height; ++y) {
        for (int x = cover.x; x < cover.x + cover.width; ++x) {
            if (rect.contains(back.apply(Point{x + 0.5, y + 0.5}))) {
                // blend adds the channels unscaled, so a translucent colour has to arrive
                // premultiplied.
                blend(x, y, color);
            }
        }
    }
}

void TestCompositor::beginLayer(PixelRect area)
{
    // Each image has its own allocation, so the raw pointer in its Target stays valid when the
    // vector grows for a nested layer.
    layers_.push_back(std::make_unique<Image>(std::max(area.width, 0), std::max(area.height, 0)));
    // A layer starts without clips; those of the target below take effect when the finished
    // texture is drawn there.
    targets_.push_back(Target{layers_.back().get(), area, {}});
}

std::shared_ptr<Texture> TestCompositor::endLayer()
{
    // The pixels are copied out before the pops, which destroy the layer image. Each call needs a
    // matching beginLayer.
    Image pixels = *targets_.back().image;
    targets_.pop_back();
    layers_.pop_back();
    return createTexture(pixels);
}

// Grows the image by the scaled margins and returns in origin where the input's top left corner
// lies in the result. A left margin of 1.5 at scale 2 adds 3 columns and sets origin.x to 3.
std::shared_ptr<Texture> TestCompositor::applyFilters(const Texture& input, const FilterList& filters,
                                                      double pixelScale, Point& origin)
{
    ++filterRuns;
    const FilterMargin margin = marginOf(filters);
    const int left = static_cast<int>(std::ceil(margin.left * pixelScale));
    const int top = static_cast<int>(std::ceil(margin.top * pixelScale));
    const int right = static_cast<int>(std::ceil(margin.right * pixelScale));
    const int bottom = static_cast<int>(std::ceil(margin.bottom * pixelScale));
    const Image& source = pixelsOf(input);
    Image out(source.width() + left + right, source.height() + top + bottom);
    // A square halo of half the content's strongest alpha nearby, beneath the content.
    const int reach = std::min({left, top, right, bottom});
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            int strongest = 0;
            for (int sy = std::max(0, y - top - reach); sy <= std::min(source.height() - 1, y - top + reach); ++sy) {
                for (int sx = std::max(0, x - left - reach); sx <= std::min(source.width() - 1, x - left + reach);
                     ++sx) {
                    strongest = std::max<int>(strongest, source.at(sx, sy).a);
                }
            }
            const auto halo = static_cast<std::uint8_t>(strongest / 2);
            // Green and blue equal alpha, which is full cyan in premultiplied form.
            Rgba pixel{0, halo, halo, halo};
            const int sx = x - left;
            const int sy = y - top;
            if (sx >= 0 && sy >= 0 && sx < source.width() && sy < source.height()) {
                const Rgba over = source.at(sx, sy);
                const double keep = 1 - over.a / 255.0;
                pixel = {clampByte(over.r + pixel.r * keep), clampByte(over.g + pixel.g * keep),
                         clampByte(over.b + pixel.b * keep), clampByte(over.a + pixel.a * keep)};
            }
            out.at(x, y) = pixel;
        }
    }
    origin = {static_cast<double>(left), static_cast<double>(top)};
    return createTexture(out);
}

void TestCompositor::drawMasked(const Texture& content, const Texture& mask, PixelRect area)
{
    const Image& shown = pixelsOf(content);
    const Image& alpha = pixelsOf(mask);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            if (x >= shown.width() || y >= shown.height() || x >= alpha.width() || y >= alpha.height()) {
                continue;
            }
            const Rgba c = shown.at(x, y);
            // Only the mask's alpha counts, and it scales all four channels to keep them
            // premultiplied: alpha 51 turns {200, 0, 0, 200} into {40, 0, 0, 40}.
            const double k = alpha.at(x, y).a / 255.0;
            blend(area.x + x, area.y + y,
                  {clampByte(c.r * k), clampByte(c.g * k), clampByte(c.b * k), clampByte(c.a * k)});
        }
    }
}

void TestCompositor::pushClip(PixelRect area)
{
    // Clips are in frame pixels, and blend tests every one on the stack, so nested clips narrow
    // each other.
    target().clips.push_back(area);
}

void TestCompositor::popClip()
{
    // Pops must match pushes: on the frame's target the bottom clip is the damage set by
    // beginFrame.
    target().clips.pop_back();
}

}  // namespace runtime::testing
