// The block-wise pixel questions must answer as a look at each pixel would, wherever in a block the answer lies.

#include "runtime/render/PixelScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace runtime {
namespace {

constexpr Rgba kDark{0, 0, 0, 255};
constexpr Rgba kFaint{0, 0, 0, 6};

TEST(PixelScan, AnswersAsEachPixelWouldAtEveryPlaceInABlock)
{
    // Runs shorter than a block, one block, and a few with a tail; the odd pixel at each place in them.
    for (const int length : {1, 15, 16, 17, 40}) {
        for (int at = -1; at < length; ++at) {
            std::vector<Rgba> clear(static_cast<std::size_t>(length));
            std::vector<Rgba> dark(static_cast<std::size_t>(length), kDark);
            if (at >= 0) {
                clear[static_cast<std::size_t>(at)] = Rgba{0, 0, 0, 1};
                dark[static_cast<std::size_t>(at)] = kFaint;
                // A second see-through pixel two further on, where there is room, tells first from last.
                if (at + 2 < length) {
                    dark[static_cast<std::size_t>(at) + 2] = kFaint;
                }
            }
            const Rgba* begin = dark.data();
            const Rgba* end = begin + length;
            const auto faint = [](const Rgba& pixel) { return pixel.a <= 8; };
            const Rgba* first = std::find_if(begin, end, faint);
            const auto reversed = std::find_if(dark.rbegin(), dark.rend(), faint);
            const Rgba* last = reversed == dark.rend() ? end : &*reversed;

            EXPECT_EQ(anySeen(clear.data(), clear.data() + length), at >= 0) << length << " " << at;
            EXPECT_EQ(firstAtOrBelow(begin, end, 8), first) << length << " " << at;
            EXPECT_EQ(lastAtOrBelow(begin, end, 8), last) << length << " " << at;
        }
    }
}

TEST(PixelScan, AnAreaIsOpaqueOnlyWhenItHoldsPixelsAndNoneLetsLightThrough)
{
    // 40 pixels wide, so that rows hold whole blocks and a tail; one pixel all but opaque at (37, 5).
    Image image(40, 8, kDark);
    image.at(37, 5) = Rgba{0, 0, 0, 254};
    const struct {
        PixelRect area;
        bool opaque;
    } cases[] = {
        {{0, 0, 40, 8}, false}, {{37, 5, 1, 1}, false}, {{20, 2, 18, 4}, false}, {{0, 0, 37, 8}, true},
        {{0, 6, 40, 2}, true},  {{38, 0, 2, 8}, true},  {{5, 5, 0, 3}, false},   {{5, 5, 3, 0}, false},
    };
    for (const auto& [area, opaque] : cases) {
        EXPECT_EQ(allOpaque(image, area), opaque) << area.x << "," << area.y << " " << area.width << "x" << area.height;
    }
}

}  // namespace
}  // namespace runtime
