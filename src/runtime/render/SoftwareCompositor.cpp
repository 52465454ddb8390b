/*
 * Draws in main memory on a stack of targets. `beginFrame` moves the kept frame image to the
 * bottom of the stack, `beginLayer` pushes a fresh image, and drawing goes to the top target,
 * limited by the last rectangle of that target's own clip stack. `endLayer` pops the top image as
 * a texture, and `endFrame` moves the bottom one back, which is how pixels outside the damage last
 * from frame to frame. The textures share one byte counter with the compositor, which
 * `textureBytes` reads.
 */
#include "runtime/render/SoftwareCompositor.h"

#include <stdexcept>
#include <type_traits>

#include "runtime/render/CpuFilters.h"
#include "runtime/render/SoftwareRaster.h"

namespace runtime {
namespace {

class SoftwareTexture final : public Texture {
public:
    // The counter is held by shared pointer, so a texture that outlives its compositor can still
    // subtract its bytes when it goes. Copying is deleted because a copy would subtract bytes that
    // were never added.
    SoftwareTexture(Image image, std::shared_ptr<std::size_t> liveBytes)
        : image_(std::move(image)), liveBytes_(std::move(liveBytes))
    {
        *liveBytes_ += image_.byteSize();
    }
    ~SoftwareTexture() override { *liveBytes_ -= image_.byteSize(); }
    SoftwareTexture(const SoftwareTexture&) = delete;
    SoftwareTexture& operator=(const SoftwareTexture&) = delete;

    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }
    const Image& image() const { return image_; }

    void replace(const Image& image)
    {
        *liveBytes_ -= image_.byteSize();
        image_ = image;
        *liveBytes_ += image_.byteSize();
    }

private:
    Image image_;
    std::shared_ptr<std::size_t> liveBytes_;
};

// Casts the pointer rather than the reference, so that a foreign texture gives null and the
// message below instead of `std::bad_cast`. The result is const exactly when the argument is.
template <typename Given> auto& softwareTexture(Given& texture)
{
    auto* own =
        dynamic_cast<std::conditional_t<std::is_const_v<Given>, const SoftwareTexture, SoftwareTexture>*>(&texture);
    if (own == nullptr) {
        throw std::invalid_argument("a texture of another compositor was given to the software one");
    }
    return *own;
}

}  // namespace

SoftwareCompositor::SoftwareCompositor() : liveBytes_(std::make_shared<std::size_t>(0)) {}

SoftwareCompositor::Target& SoftwareCompositor::current()
{
    if (targets_.empty()) {
        throw std::logic_error("drawing outside a frame");
    }
    return targets_.back();
}

std::shared_ptr<Texture> SoftwareCompositor::wrap(Image image)
{
    return std::make_shared<SoftwareTexture>(std::move(image), liveBytes_);
}

std::shared_ptr<Texture> SoftwareCompositor::createTexture(const Image& image)
{
    return wrap(image);
}

void SoftwareCompositor::updateTexture(Texture& texture, const Image& image)
{
    softwareTexture(texture).replace(image);
}

std::size_t SoftwareCompositor::textureBytes() const
{
    // Counting starts at 1 because target 0 is the frame itself, not a layer. Layer pixels join
    // the shared counter only when `endLayer` wraps them in a texture.
    std::size_t open = 0;
    for (std::size_t i = 1; i < targets_.size(); ++i) {
        open += targets_[i].image.byteSize();
    }
    return *liveBytes_ + open;
}

void SoftwareCompositor::beginFrame(int width, int height, PixelRect damage, Rgba background)
{
    const PixelRect whole{0, 0, width, height};
    PixelRect cleared = damage.intersected(whole);
    if (frame_.width() != width || frame_.height() != height) {
        // What the last frame left is of another size: nothing of it can be kept.
        frame_ = Image(width, height, background);
        cleared = whole;
    }
    targets_.clear();
    // The cleared rectangle is also the first clip, so drawing keeps to what was just reset to the
    // background. In a 100 by 100 frame, damage at 90, 90 of 20 by 20 leaves a clip of 10 by 10.
    targets_.push_back({std::move(frame_), whole, {cleared}});
    Image& pixels = current().image;
    for (int y = cleared.y; y < cleared.y + cleared.height; ++y) {
        std::fill(&pixels.at(cleared.x, y), &pixels.at(cleared.x, y) + cleared.width, background);
    }
}

void SoftwareCompositor::endFrame()
{
    if (targets_.empty()) {
        return;
    }
    // Layers left open are dropped; the frame is what was drawn into it.
    frame_ = std::move(targets_.front().image);
    targets_.clear();
}

void SoftwareCompositor::drawTexture(const Texture& texture, const Rect& source, const Matrix& matrix,
                                     const ColorTransform& color, Smoothing smoothing)
{
    Target& target = current();
    rasterTexture({target.image, target.area, target.clips.back()}, softwareTexture(texture).image(), source, matrix,
                  color, smoothing);
}

void SoftwareCompositor::fillRect(const Rect& rect, const Matrix& matrix, Rgba color)
{
    Target& target = current();
    rasterFill({target.image, target.area, target.clips.back()}, rect, matrix, color);
}

void SoftwareCompositor::beginLayer(PixelRect area)
{
    // A layer starts unclipped: what it holds is filtered or masked later, and must not depend on the damage.
    const PixelRect layer{area.x, area.y, std::max(area.width, 0), std::max(area.height, 0)};
    targets_.push_back({Image(layer.width, layer.height), layer, {layer}});
}

std::shared_ptr<Texture> SoftwareCompositor::endLayer()
{
    // Target 0 belongs to `endFrame`, so at least two targets must be open here.
    if (targets_.size() < 2) {
        throw std::logic_error("endLayer without a layer");
    }
    // The image is moved out first, since `pop_back` destroys the target that holds it.
    Image pixels = std::move(current().image);
    targets_.pop_back();
    return wrap(std::move(pixels));
}

std::shared_ptr<Texture> SoftwareCompositor::applyFilters(const Texture& input, const FilterList& filters,
                                                          double pixelScale, Point& origin)
{
    Image image = softwareTexture(input).image();
    // Each filter works on the result of the one before, so the margins add up: left margins of 3
    // and 5 put the input's corner at x = 8 in the result. With no filters the origin stays at
    // zero and the result is a plain copy.
    origin = {};
    for (const Filter& filter : filters) {
        const PixelMargin margin = pixelMarginOf(filter, pixelScale);
        image = filteredOnCpu(image, filter, pixelScale);
        origin = origin + Point{static_cast<double>(margin.left), static_cast<double>(margin.top)};
    }
    return wrap(std::move(image));
}

void SoftwareCompositor::drawMasked(const Texture& content, const Texture& mask, PixelRect area)
{
    Target& target = current();
    rasterMasked({target.image, target.area, target.clips.back()}, softwareTexture(content).image(),
                 softwareTexture(mask).image(), area);
}

void SoftwareCompositor::pushClip(PixelRect area)
{
    std::vector<PixelRect>& clips = current().clips;
    // Intersecting with the clip in force means a nested clip can only narrow it, and drawing
    // needs to look at the last entry alone.
    clips.push_back(clips.back().intersected(area));
}

void SoftwareCompositor::popClip()
{
    std::vector<PixelRect>& clips = current().clips;
    // The target's first clip is never popped, because drawing and `pushClip` both read
    // `clips.back()`.
    if (clips.size() > 1) {
        clips.pop_back();
    }
}

// During a frame the pixels live in `targets_`, so what is drawn can be read here only after
// `endFrame`.
Image SoftwareCompositor::readPixels()
{
    return frame_;
}

}  // namespace runtime
