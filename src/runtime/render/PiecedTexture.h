#pragma once
/// The texture of a mostly clear picture from a file: its visible pieces, each drawn at its place, so that drawing
/// the picture blends only where it shows something. The pieces that blend share one texture, side by side, so
/// that one draw can take them all; an opaque piece keeps a texture of its own, which is drawn without blending.
/// It answers the size of the whole picture, as the texture of all its pixels would.

#include <functional>
#include <memory>
#include <vector>

#include "runtime/render/Compositor.h"
#include "runtime/render/VisiblePieces.h"

namespace runtime {

class PiecedTexture final : public Texture {
public:
    /// The image's pixels of `held` lie in `texture` at `placed`, and are drawn for those of `shown`.
    struct Piece {
        std::shared_ptr<Texture> texture;
        PixelRect shown;
        PixelRect held;
        PixelRect placed;
    };

    /// Textures made by `compositor` of the `pieces` of `image`, read from it in place where the compositor can.
    PiecedTexture(Compositor& compositor, const Image& image, const std::vector<VisiblePiece>& pieces);

    int width() const override { return width_; }
    int height() const override { return height_; }
    const std::vector<Piece>& pieces() const { return pieces_; }

    /// A texture of all the pixels, which `pixels` gives, made when first asked for: a colour that lends clear
    /// pixels opacity shows them too, and only the whole picture draws them.
    const Texture& whole(Compositor& compositor, const std::function<const Image&()>& pixels) const;

private:
    int width_;
    int height_;
    std::vector<Piece> pieces_;
    mutable std::shared_ptr<Texture> whole_;
};

}  // namespace runtime
