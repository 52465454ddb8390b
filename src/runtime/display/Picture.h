#pragma once
/// Pixel data with a density: how many pixels make one stage unit (our art is made at 2). Pictures are shared by
/// the bitmaps that show them; one is turned into a texture when first drawn, and gives the texture back when no
/// bitmap that shows it is on a stage. Its pixels can be read, written, copied, filled, filtered, colour
/// transformed, and drawn onto from a display subtree.
///
/// A picture made from a source (a packaged file) is decoded when first used; while its pixels are as the source
/// gives them, it keeps them only until they are in a texture, and decodes again when it needs them once more.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/events/Object.h"
#include "runtime/render/ColorTransform.h"
#include "runtime/render/Compositor.h"
#include "runtime/render/Filter.h"
#include "runtime/render/Image.h"

namespace runtime {

class Bitmap;
class DisplayObject;

/// How a sourced picture has its file decoded elsewhere ahead of its first frame.
struct DecodeAhead {
    /// Starts decoding, so that what the source then gives is ready or nearly so.
    std::function<void()> start;
    /// Lets go of what was started and not taken yet.
    std::function<void()> cancel;
};

class Picture {
public:
    /// The density of the art we ship.
    static constexpr double ART_DENSITY = 2;

    explicit Picture(Image image, double density = ART_DENSITY);
    /// A picture decoded by `decode` when first used; `pixelSize`, when known, spares decoding to measure it.
    /// `ahead`, when given, starts whenever the picture comes on a stage shown without its pixels or a texture,
    /// and is cancelled when its last viewer leaves the stage before it was drawn.
    Picture(std::function<Image()> decode, double density, std::optional<Size> pixelSize = std::nullopt,
            DecodeAhead ahead = {});
    /// A transparent (or `fill`) picture of `width` x `height` stage units.
    static Ref<Picture> blank(double width, double height, double density = ART_DENSITY, Rgba fill = {});

    const Image& image() const { return pixels(); }
    double density() const { return density_; }
    int pixelWidth() const { return size().first; }
    int pixelHeight() const { return size().second; }
    /// Size in stage units.
    double width() const { return pixelWidth() / density_; }
    double height() const { return pixelHeight() / density_; }
    /// Whether the pixels are in memory now (a sourced picture drops them once they are in a texture).
    bool decoded() const { return decoded_; }
    /// Starts decoding elsewhere now, for a frame soon to come, when the picture has neither its pixels nor a
    /// texture; what is decoded waits in its source until drawn, or until the picture goes.
    void decodeAhead();
    /// Lets go of what was decoded ahead unless a viewer on a stage will draw it.
    void releaseAheadUnlessShown();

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

    /// The pixels, decoded first if need be.
    const Image& pixels() const;
    /// The pixels for writing: from now on they are this picture's own and are never dropped.
    Image& ownPixels();
    std::pair<int, int> size() const;
    void changed();
    /// Whether a viewer of it on a stage would be drawn now.
    bool shownOnStage() const;
    void viewerArrived();
    void viewerLeft();
    void addViewer(const Weak<Bitmap>& viewer) { viewers_.push_back(viewer); }
    void removeViewer(const Bitmap* viewer);

    mutable Image image_;
    mutable bool decoded_ = true;
    std::function<Image()> source_;
    DecodeAhead ahead_;
    std::optional<Size> knownSize_;
    double density_;
    std::uint64_t version_ = 0;
    std::shared_ptr<Texture> texture_;
    const Compositor* textureOwner_ = nullptr;
    std::uint64_t textureVersion_ = 0;
    int viewersOnStage_ = 0;
    std::vector<Weak<Bitmap>> viewers_;
};

}  // namespace runtime
