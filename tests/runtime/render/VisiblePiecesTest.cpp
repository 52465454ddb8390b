/*
 * Checks visiblePieces from two sides: small pictures whose shown rectangles are worked out by
 * hand, and a picture of leaves strewn at random whose pieces are tested pixel by pixel against
 * the rules they must keep. The hand-made cases compare whole lists, so the order of the pieces
 * counts as well as their places. The random case knows no rectangles beforehand and counts
 * instead how often each pixel is covered.
 */
#include "runtime/render/VisiblePieces.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace runtime {
namespace {

// Mostly see-through, so a pixel counts as seen well before it is opaque.
constexpr Rgba kSeen{40, 0, 0, 40};

Image withSeen(int width, int height, const std::vector<std::pair<int, int>>& seen)
{
    Image image(width, height);
    for (const auto& [x, y] : seen) {
        image.at(x, y) = kSeen;
    }
    return image;
}

std::vector<PixelRect> shownOf(const std::vector<VisiblePiece>& pieces)
{
    std::vector<PixelRect> shown;
    shown.reserve(pieces.size());
    for (const VisiblePiece& piece : pieces) {
        shown.push_back(piece.shown);
    }
    return shown;
}

TEST(VisiblePieces, KeepsWhatIsSeenWithThePixelAroundItInFewPieces)
{
    struct Case {
        const char* name;
        Image image;
        std::vector<PixelRect> shown;
    };
    // One row of 47 pixels, at x = 1, 65, up to 2945. With the border around them they span x 0 to
    // 2946 and y 19 to 21, which gives the single piece {0, 19, 2947, 3} expected below.
    std::vector<std::pair<int, int>> scattered;
    for (int x = 1; x < 3000; x += 64) {
        scattered.emplace_back(x, 20);
    }
    const std::vector<Case> cases{
        {"wholly clear", Image(100, 80), {}},
        {"nothing at all", Image{}, {}},
        {"opaque", Image(100, 80, Rgba{1, 2, 3, 255}), {{0, 0, 100, 80}}},
        {"one pixel", withSeen(100, 80, {{50, 40}}), {{49, 39, 3, 3}}},
        {"in a corner, the border stops at the edge", withSeen(100, 80, {{0, 79}}), {{0, 78, 2, 2}}},
        {"far apart, apart", withSeen(100, 80, {{5, 5}, {90, 70}}), {{4, 4, 3, 3}, {89, 69, 3, 3}}},
        {"across squares, together", withSeen(100, 80, {{31, 10}, {33, 12}}), {{30, 9, 5, 5}}},
        {"scattered in many pieces, one", withSeen(3000, 40, scattered), {{0, 19, 2947, 3}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shownOf(visiblePieces(c.image)), c.shown) << c.name;
    }
    // Colour without alpha adds light when blended, so it counts.
    Image glow(10, 10);
    glow.at(4, 4) = Rgba{0, 9, 0, 0};
    EXPECT_EQ(shownOf(visiblePieces(glow)), (std::vector<PixelRect>{{3, 3, 3, 3}}));
}

TEST(VisiblePieces, CoverEachPixelThatDrawingCanChangeOnceAndHoldTheirNeighbours)
{
    // Leaves at random over a wide clear picture, as an overlay has them.
    Image image(300, 200);
    // A fixed seed gives the same leaves on each run, so a failure can be repeated. The unsigned
    // arithmetic wraps by design.
    std::uint32_t state = 7;
    const auto next = [&] { return state = state * 1664525u + 1013904223u; };
    for (int leaf = 0; leaf < 6; ++leaf) {
        // At most 279, and a leaf is 16 wide, so it ends by x = 294 and stays within the picture;
        // the same holds for y, which ends by 190.
        const int x = static_cast<int>(next() % 280);
        const int y = static_cast<int>(next() % 180);
        for (int dy = 0; dy < 12; ++dy) {
            for (int dx = 0; dx < 16; ++dx) {
                image.at(x + dx, y + dy) = Rgba{0, 100, 0, 200};
            }
        }
    }
    const auto pieces = visiblePieces(image);
    // With a single piece the checks for overlap below would prove nothing.
    ASSERT_GT(pieces.size(), 1u);
    const PixelRect whole{0, 0, 300, 200};
    std::vector<int> covers(std::size_t{300} * 200);
    std::int64_t shownArea = 0;
    for (const VisiblePiece& piece : pieces) {
        EXPECT_EQ(piece.held, piece.shown.grown(1).intersected(whole));
        shownArea += std::int64_t{piece.shown.width} * piece.shown.height;
        for (int y = piece.shown.y; y < piece.shown.y + piece.shown.height; ++y) {
            for (int x = piece.shown.x; x < piece.shown.x + piece.shown.width; ++x) {
                ++covers[static_cast<std::size_t>(y) * 300 + x];
            }
        }
    }
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 300; ++x) {
            // True when the pixel or one of its eight neighbours holds anything. Smoothing mixes
            // neighbours, so a clear pixel beside a leaf can change what is drawn and must be
            // covered exactly once; twice would blend it twice.
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    near = near || (nx >= 0 && ny >= 0 && nx < 300 && ny < 200 && image.at(nx, ny) != Rgba{});
                }
            }
            ASSERT_LE(covers[static_cast<std::size_t>(y) * 300 + x], 1) << x << "," << y;
            ASSERT_TRUE(!near || covers[static_cast<std::size_t>(y) * 300 + x] == 1) << x << "," << y;
        }
    }
    // Six leaves with their borders take at most 6 * 18 * 14 = 1512 pixels, far below the 15000
    // allowed, so pieces may take in some clear pixels.
    EXPECT_LT(shownArea, 300 * 200 / 4);  // the clear rest is left out
}

}  // namespace
}  // namespace runtime
