#pragma once
/// Pixel data with a density: how many pixels make one stage unit (our art is made at 2). Pictures are shared by
/// the bitmaps that show them; one is turned into a texture when first drawn, and gives the texture back when no
/// bitmap that shows it is on a stage. Its pixels can be read, written, copied, filled, filtered, colour
/// transformed, and drawn onto from a display subtree.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/events/Object.h"
#include "runtime/render/ColorTransform.h"
#include "runtime/render/Compositor.h"
#include "runtime/render/Filter.h"
#include "runtime/render/Image.h"

namespace runtime {

class Bitmap;
class DisplayObject;

class Picture {
public:
    /// The density of the art we ship.
    static constexpr double ART_DENSITY = 2;

    explicit Picture(Image image, double density = ART_DENSITY);
    /// A transparent (or `fill`) picture of `width` x `height` stage units.
    static Ref<Picture> blank(double width, double height, double density = ART_DENSITY, Rgba fill = {});

    const Image& image() const { return image_; }
    double density() const { return density_; }
    int pixelWidth() const { return image_.width(); }
    int pixelHeight() const { return image_.height(); }
    /// Size in stage units.
    double width() const { return image_.width() / density_; }
    double height() const { return image_.height() / density_; }

    /// A pixel as unpremultiplied 0xAARRGGBB; outside the picture, 0.
    std::uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t argb);
    /// A new picture of the same density holding `area` (stage units of this picture).
    Ref<Picture> copy(const Rect& area) const;
    /// Fills `area` (stage units), or everything, with unpremultiplied 0xAARRGGBB.
    void fill(std::uint32_t argb);
    void fillRect(const Rect& area, std::uint32_t argb);
    void applyColorTransform(const ColorTransform& color);
    /// Applies filters in place, keeping the picture's size (what spreads beyond its edge is lost).
    void applyFilters(const FilterList& filters);
    /// Draws `object` with its children onto this picture, placed by `matrix` (stage units of the object to
    /// stage units of the picture) instead of its own placement, coloured by `color`.
    void draw(const DisplayObject& object, const Matrix& matrix = {}, const ColorTransform& color = {});
    /// Replaces every pixel at once (a decoded file, a rendered text).
    void replace(Image image);

    /// The texture of this picture for `compositor`, made or brought up to date now.
    const Texture& textureFor(Compositor& compositor);
    bool holdsTexture() const { return texture_ != nullptr; }

private:
    friend class Bitmap;

    void changed();
    void viewerArrived() { ++viewersOnStage_; }
    void viewerLeft();
    void addViewer(const Weak<Bitmap>& viewer) { viewers_.push_back(viewer); }
    void removeViewer(const Bitmap* viewer);

    Image image_;
    double density_;
    std::uint64_t version_ = 0;
    std::shared_ptr<Texture> texture_;
    const Compositor* textureOwner_ = nullptr;
    std::uint64_t textureVersion_ = 0;
    int viewersOnStage_ = 0;
    std::vector<Weak<Bitmap>> viewers_;
};

}  // namespace runtime
