#include "runtime/render/PiecedTexture.h"

namespace runtime {

PiecedTexture::PiecedTexture(Compositor& compositor, const Image& image, const std::vector<VisiblePiece>& pieces)
    : width_(image.width()), height_(image.height())
{
    pieces_.reserve(pieces.size());
    for (const VisiblePiece& piece : pieces) {
        pieces_.push_back({compositor.createPartTexture(image, piece.held), piece.shown, piece.held});
    }
}

const Texture& PiecedTexture::whole(Compositor& compositor, const std::function<const Image&()>& pixels) const
{
    if (!whole_) {
        whole_ = compositor.createTexture(pixels());
    }
    return *whole_;
}

}  // namespace runtime
