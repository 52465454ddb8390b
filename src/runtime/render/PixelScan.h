#pragma once
/// Questions asked of every pixel of a large picture as it is made ready to be drawn: whether any in a run shows
/// something, where the first or last see-through one lies. They read a block of pixels at a time with no branch inside
/// it, which the compiler turns into wide loads, and stop at the first block that answers.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "runtime/render/Image.h"

namespace runtime {

namespace pixel_scan {

/// Pixels read before the answer is looked at.
inline constexpr std::ptrdiff_t BLOCK = 16;
inline constexpr std::uint8_t OPAQUE = 255;

constexpr std::uint32_t bitsOf(const Rgba& pixel)
{
    return std::bit_cast<std::uint32_t>(pixel);
}

}  // namespace pixel_scan

/// Whether a pixel in [from, to) is not all zero.
inline bool anySeen(const Rgba* from, const Rgba* to)
{
    using namespace pixel_scan;
    for (; to - from >= BLOCK; from += BLOCK) {
        std::uint32_t any = 0;
        for (std::ptrdiff_t i = 0; i < BLOCK; ++i) {
            any |= bitsOf(from[i]);
        }
        if (any != 0) {
            return true;
        }
    }
    for (; from < to; ++from) {
        if (bitsOf(*from) != 0) {
            return true;
        }
    }
    return false;
}

/// The first pixel in [from, to) of an opacity at or below `alpha`; `to` for none.
inline const Rgba* firstAtOrBelow(const Rgba* from, const Rgba* to, std::uint8_t alpha)
{
    using namespace pixel_scan;
    for (; to - from >= BLOCK; from += BLOCK) {
        std::uint8_t least = OPAQUE;
        for (std::ptrdiff_t i = 0; i < BLOCK; ++i) {
            least = std::min(least, from[i].a);
        }
        if (least <= alpha) {
            break;
        }
    }
    for (; from < to; ++from) {
        if (from->a <= alpha) {
            return from;
        }
    }
    return to;
}

/// The last pixel in [from, to) of an opacity at or below `alpha`; `to` for none.
inline const Rgba* lastAtOrBelow(const Rgba* from, const Rgba* to, std::uint8_t alpha)
{
    using namespace pixel_scan;
    const Rgba* end = to;
    for (; end - from >= BLOCK; end -= BLOCK) {
        std::uint8_t least = OPAQUE;
        for (std::ptrdiff_t i = 1; i <= BLOCK; ++i) {
            least = std::min(least, end[-i].a);
        }
        if (least <= alpha) {
            break;
        }
    }
    for (; end > from; --end) {
        if (end[-1].a <= alpha) {
            return end - 1;
        }
    }
    return to;
}

/// Whether every pixel of `area`, which must lie within `image`, is fully opaque; false for an empty area.
inline bool allOpaque(const Image& image, PixelRect area)
{
    if (area.empty()) {
        return false;
    }
    for (int y = area.y; y < area.y + area.height; ++y) {
        const Rgba* row = &image.at(area.x, y);
        if (firstAtOrBelow(row, row + area.width, pixel_scan::OPAQUE - 1) != row + area.width) {
            return false;
        }
    }
    return true;
}

}  // namespace runtime
