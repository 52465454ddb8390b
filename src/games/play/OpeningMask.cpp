/*
 * Finds the see-through part of a mask picture and answers hits from it. Drawing and hit testing
 * both call findOpening(), which scans the pixels once and keeps a bounding rectangle with a flag
 * for each pixel inside it; the results are mutable because both callers are const.
 */
#include "games/play/OpeningMask.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/render/PixelScan.h"

namespace games {

OpeningMask::OpeningMask(const runtime::Ref<runtime::Picture>& picture) : Bitmap(picture, true)
{
    setMouseEnabled(false);
}

void OpeningMask::drawContent(runtime::RenderContext& context) const
{
    findOpening();
    Bitmap::drawContent(context);
}

void OpeningMask::findOpening() const
{
    if (found_ || !picture()) {
        return;
    }
    // Set before the scan, so a picture without an opening is not scanned again.
    found_ = true;
    const runtime::Image& pixels = picture()->image();
    int left = std::numeric_limits<int>::max();
    int top = left;
    int right = -1;
    int bottom = -1;
    // Row by row from both ends, a block of pixels at a time: the dark all round the opening is quickly passed.
    for (int y = 0; y < pixels.height(); ++y) {
        const runtime::Rgba* row = &pixels.at(0, y);
        const runtime::Rgba* end = row + pixels.width();
        const runtime::Rgba* first = runtime::firstAtOrBelow(row, end, SEE_THROUGH);
        if (first == end) {
            continue;
        }
        const runtime::Rgba* last = runtime::lastAtOrBelow(first, end, SEE_THROUGH);
        left = std::min(left, static_cast<int>(first - row));
        right = std::max(right, static_cast<int>(last - row));
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) {
        return;
    }
    // Both edges are inclusive, hence the added one: left 10 and right 14 give a width of 5.
    opening_ = {left, top, right - left + 1, bottom - top + 1};
    clear_.resize(static_cast<std::size_t>(opening_.width) * opening_.height);
    for (int y = 0; y < opening_.height; ++y) {
        for (int x = 0; x < opening_.width; ++x) {
            // The rectangle of a round opening has opaque corners, so bounds alone would let taps
            // through there.
            clear_[static_cast<std::size_t>(y) * opening_.width + x] = pixels.at(left + x, top + y).a <= SEE_THROUGH;
        }
    }
}

bool OpeningMask::hitsContent(runtime::Point local) const
{
    if (!Bitmap::hitsContent(local) || !picture()) {
        return false;
    }
    findOpening();
    const double density = picture()->density();
    // Local units become picture pixels, then an offset in the opening: at density 2, x 30.6 is
    // pixel 61, which is 21 in an opening starting at 40.
    const int x = static_cast<int>(std::floor(local.x * density)) - opening_.x;
    const int y = static_cast<int>(std::floor(local.y * density)) - opening_.y;
    if (x < 0 || y < 0 || x >= opening_.width || y >= opening_.height) {
        return true;
    }
    return !clear_[static_cast<std::size_t>(y) * opening_.width + x];
}

}  // namespace games
