/*
 * Creates, cuts out and overlays blocks of pixels; copy is a paste at negated offsets, so paste
 * does the clipping for both.
 */
#include "runtime/render/Image.h"

#include <algorithm>

namespace runtime {

Image::Image(int width, int height, Rgba fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill)
{
}

Image Image::copy(PixelRect area) const
{
    Image result(area.width, area.height);
    if (result.empty()) {
        return result;
    }
    result.paste(*this, -area.x, -area.y);
    return result;
}

void Image::paste(const Image& source, int x, int y)
{
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + source.width(), width_);
    const int bottom = std::min(y + source.height(), height_);
    if (right <= left || bottom <= top) {
        return;
    }
    for (int row = top; row < bottom; ++row) {
        // Pasting a source 10 wide at x = -3 into an image 5 wide gives left 0 and right 5,
        // reading source columns 3 to 7.
        const Rgba* from = &source.at(left - x, row - y);
        std::copy(from, from + (right - left), &at(left, row));
    }
}

}  // namespace runtime
