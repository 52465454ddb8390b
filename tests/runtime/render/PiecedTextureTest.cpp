// A mostly clear picture held as its visible pieces, those that blend side by side in one texture.

#include "runtime/render/PiecedTexture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "runtime/render/SoftwareCompositor.h"

#include "GlTestContext.h"

namespace runtime {
namespace {

/// The longest side a texture may have on most GL contexts.
constexpr int kLongestSide = 4096;
/// Copies of its edge kept around each piece that blends, so that reading past it reads the piece's own edge.
constexpr int kGutter = 2;

/// A picture of `width` x `height`, clear but for `blobs`, each with a see-through edge and a blue of its own over
/// a gradient across the picture: a pixel read from another blob, or from a clear one, shows.
Image blobsOnClear(int width, int height, const std::vector<PixelRect>& blobs)
{
    Image image(width, height);
    for (std::size_t i = 0; i < blobs.size(); ++i) {
        const PixelRect& blob = blobs[i];
        const int blue = 40 + static_cast<int>(i) * 200 / static_cast<int>(blobs.size());
        for (int y = blob.y; y < blob.y + blob.height; ++y) {
            for (int x = blob.x; x < blob.x + blob.width; ++x) {
                const bool edge =
                    x == blob.x || y == blob.y || x == blob.x + blob.width - 1 || y == blob.y + blob.height - 1;
                const int a = edge ? 120 : 255;
                const auto c = [&](int v) { return static_cast<std::uint8_t>(v * a / 255); };
                image.at(x, y) = Rgba{c(x * 255 / width), c(y * 255 / height), c(blue), static_cast<std::uint8_t>(a)};
            }
        }
    }
    return image;
}

/// Posts the height of the picture with clear between them: a fence, bars, hanging vines.
std::vector<PixelRect> posts(int count, int height)
{
    std::vector<PixelRect> rects;
    rects.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        rects.push_back({40 + 96 * i, 0, 21, height});
    }
    return rects;
}

/// Blocks of odd sizes at odd places, far enough apart to be pieces of their own.
const std::vector<PixelRect> kBlocks{{41, 37, 201, 151},  {331, 45, 157, 243}, {601, 61, 305, 129},
                                     {77, 399, 263, 301}, {433, 371, 175, 97}, {701, 333, 249, 389}};

struct Sample {
    const char* what;
    Image image;
};

std::vector<Sample> samples()
{
    return {{"blocks of many sizes", blobsOnClear(1024, 768, kBlocks)},
            {"posts the height of a tall picture", blobsOnClear(1024, 2000, posts(10, 2000))}};
}

TEST(PiecedTexture, PiecesThatBlendShareATextureOfBoundedSidesEachInASlotOfItsOwn)
{
    for (const auto& [what, image] : samples()) {
        SoftwareCompositor compositor;
        const PiecedTexture pieced(compositor, image, visiblePieces(image));
        EXPECT_EQ(pieced.width(), image.width()) << what;
        EXPECT_EQ(pieced.height(), image.height()) << what;
        ASSERT_GT(pieced.pieces().size(), 1u) << what;
        const Texture& shared = *pieced.pieces().front().texture;
        EXPECT_LE(shared.width(), kLongestSide) << what;
        EXPECT_LE(shared.height(), kLongestSide) << what;
        std::vector<PixelRect> slots;
        for (const PiecedTexture::Piece& piece : pieced.pieces()) {
            EXPECT_EQ(piece.texture.get(), &shared) << what;
            EXPECT_EQ(piece.placed.width, piece.held.width) << what;
            EXPECT_EQ(piece.placed.height, piece.held.height) << what;
            // At even places, so that the texture halves along the pixels that the piece alone would.
            EXPECT_EQ(piece.placed.x % 2, 0) << what;
            EXPECT_EQ(piece.placed.y % 2, 0) << what;
            const PixelRect slot = piece.placed.grown(kGutter);
            EXPECT_EQ(slot.intersected({0, 0, shared.width(), shared.height()}), slot) << what;
            for (const PixelRect& other : slots) {
                EXPECT_TRUE(slot.intersected(other).empty()) << what;
            }
            slots.push_back(slot);
        }
    }
}

/// The largest difference in any channel between two frames of one size.
int largestDifference(const Image& one, const Image& other)
{
    EXPECT_EQ(one.width(), other.width());
    EXPECT_EQ(one.height(), other.height());
    int largest = 0;
    for (std::size_t i = 0; i < std::min(one.pixels().size(), other.pixels().size()); ++i) {
        const Rgba a = one.pixels()[i];
        const Rgba b = other.pixels()[i];
        largest =
            std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    }
    return largest;
}

TEST(PiecedTexture, DrawnPieceByPieceOnGlItShowsWhatTheWholePictureShowsAtAnyZoom)
{
    const auto compositor = makeGlCompositor();
    if (!compositor) {
        GTEST_SKIP() << "no GL ES 2 context on this machine";
    }
    const struct {
        const char* what;
        Matrix matrix;
        Smoothing smoothing;
    } showings[] = {
        {"as it is", {}, Smoothing::Nearest},
        {"between pixels", Matrix::translation(3.25, 2.5), Smoothing::Linear},
        {"enlarged", Matrix::compose(-300, -200, 3, 3, 0), Smoothing::Linear},
        {"at three quarters", Matrix::compose(5, 3, 0.75, 0.75, 0), Smoothing::Linear},
        {"at half size on whole pixels", Matrix::compose(4, 2, 0.5, 0.5, 0), Smoothing::Linear},
        {"at half size a quarter off, unsmoothed", Matrix::compose(4.25, 2.25, 0.5, 0.5, 0), Smoothing::Nearest},
        {"at half size between pixels", Matrix::compose(3.5, 2, 0.5, 0.5, 0), Smoothing::Linear},
        {"turned", Matrix::compose(300, -100, 0.6, 0.6, 30), Smoothing::Linear},
    };
    // Drawn with the same rectangles from either texture, the frames may differ only by rounding. (Below half size
    // a texture's copy at half size resamples it, and the two textures make their copies apart.)
    constexpr int ROUNDING = 2;
    constexpr Rgba BACKGROUND{20, 40, 60, 255};
    for (const Sample& sample : samples()) {
        const Image& image = sample.image;
        const auto pieces = visiblePieces(image);
        const PiecedTexture pieced(*compositor, image, pieces);
        const auto whole = compositor->createTexture(image);
        const auto frame = [&](const Matrix& matrix, Smoothing smoothing, bool fromPieces) {
            compositor->beginFrame(image.width(), image.height(), {0, 0, image.width(), image.height()}, BACKGROUND);
            for (const PiecedTexture::Piece& piece : pieced.pieces()) {
                const PixelRect& shown = piece.shown;
                if (!fromPieces) {
                    compositor->drawTexture(*whole,
                                            Rect{1.0 * shown.x, 1.0 * shown.y, 1.0 * shown.width, 1.0 * shown.height},
                                            matrix, {}, smoothing);
                    continue;
                }
                const int dx = piece.placed.x - piece.held.x;
                const int dy = piece.placed.y - piece.held.y;
                compositor->drawTexture(
                    *piece.texture,
                    Rect{1.0 * (shown.x + dx), 1.0 * (shown.y + dy), 1.0 * shown.width, 1.0 * shown.height},
                    matrix * Matrix::translation(-dx, -dy), {}, smoothing);
            }
            compositor->endFrame();
            return compositor->readPixels();
        };
        for (const auto& showing : showings) {
            // The second frame of each draws large textures from their copies at half size, where it may.
            for (const char* frameOf : {"first", "second"}) {
                const Image expected = frame(showing.matrix, showing.smoothing, false);
                const Image drawn = frame(showing.matrix, showing.smoothing, true);
                EXPECT_LE(largestDifference(drawn, expected), ROUNDING)
                    << sample.what << ", " << showing.what << ", " << frameOf << " frame";
            }
        }
    }
}

}  // namespace
}  // namespace runtime
