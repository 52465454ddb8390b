#pragma once
/// The texture of a mostly clear picture from a file: one texture for each of its visible pieces, each drawn at
/// its place, so that drawing the picture blends only where it shows something. It answers the size of the whole
/// picture, as the texture of all its pixels would.

#include <functional>
#include <memory>
#include <vector>

#include "runtime/render/Compositor.h"
#include "runtime/render/VisiblePieces.h"

namespace runtime {

class PiecedTexture final : public Texture {
public:
    /// A piece's texture holds the image's pixels of `held`, and is drawn for those of `shown`.
    struct Piece {
        std::shared_ptr<Texture> texture;
        PixelRect shown;
        PixelRect held;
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
