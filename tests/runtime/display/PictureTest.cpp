/*
 * Checks pictures as stores of pixels and bitmaps as the objects that show them on a stage.
 * pixel() and setPixel() count in picture pixels, while fillRect, copy and setPart take units,
 * which are two pixels wide at density 2. A picture is made from ready pixels or from a function
 * that decodes them on demand, and counters in such functions show when decoding happens. Frames
 * go through a counting compositor, which gives back the pixels drawn and the texture bytes held.
 * The longest test shows the same images through both kinds of picture and demands equal frames.
 */
#include "runtime/display/Picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/CountingCompositor.h"
#include "runtime/display/FakeWindow.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace runtime {
namespace {

using testing::CountingCompositor;
using testing::FakeWindow;

// Packed as opacity, red, green and blue from the top byte down.
constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t BLUE = 0xFF0000FF;

/// A 2x picture whose pixels count up, so that every pixel is told apart.
Ref<Picture> numbered(int width, int height)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The products wrap past 255, as 52 * 5 = 260 becomes 4, but 5 and 256 share no
            // factor, so the values stay distinct for sides of up to 256 pixels.
            image.at(x, y) = Rgba{static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 5), 100, 255};
        }
    }
    return std::make_shared<Picture>(image, 2);
}

TEST(Picture, ReadsWritesCopiesAndFillsInUnpremultipliedColour)
{
    auto picture = Picture::blank(10, 5);
    EXPECT_EQ(picture->pixelWidth(), 20);
    EXPECT_EQ(picture->pixel(3, 3), 0u);
    picture->setPixel(3, 3, 0x80FF0000);
    EXPECT_EQ(picture->pixel(3, 3), 0x80FF0000u);
    EXPECT_EQ(picture->pixel(99, 3), 0u);

    picture->fillRect(Rect{5, 0, 5, 5}, BLUE);
    EXPECT_EQ(picture->pixel(10, 0), BLUE);
    EXPECT_EQ(picture->pixel(9, 0), 0u);

    const auto part = picture->copy(Rect{1, 1, 4, 2});
    EXPECT_EQ(part->pixelWidth(), 8);
    EXPECT_EQ(part->density(), 2);
    // The part starts at unit (1, 1), which is pixel (2, 2), so the pixel written at (3, 3) is now
    // at (1, 1).
    EXPECT_EQ(part->pixel(1, 1), 0x80FF0000u);

    picture->applyColorTransform(ColorTransform{0, 0, 1, 0.5, 255, 0, 0, 0});
    // Opaque blue keeps its blue, gets 255 red from the offset and has its opacity halved: 127.5
    // comes out as 0x80.
    EXPECT_EQ(picture->pixel(10, 0), 0x80FF00FFu);
}

TEST(Picture, FiltersInPlaceKeepingItsSize)
{
    auto picture = Picture::blank(10, 10);
    picture->fillRect(Rect{4, 4, 2, 2}, RED);
    picture->applyFilters({BlurFilter{4, 4, 1}});
    EXPECT_EQ(picture->pixelWidth(), 20);
    // The square fills pixels 8 to 11, so x = 7 is the first one outside it.
    EXPECT_GT(picture->pixel(7, 10) >> 24, 0u);  // spread out of the square
    EXPECT_LT(picture->pixel(10, 10) >> 24, 255u);
    EXPECT_EQ(picture->pixel(0, 0), 0u);
}

TEST(Picture, DrawsASubtreePlacedByTheMatrixGiven)
{
    auto picture = Picture::blank(20, 20);
    picture->fill(BLUE);
    auto square = make<Shape>();
    square->graphics().beginFill(0xFF0000);
    square->graphics().drawRect(0, 0, 5, 5);
    square->setPosition(500, 500);  // its own placement does not count
    // Puts the square on pixels 20 to 29 across and 0 to 9 down; its own position of 500 would
    // take it right off the picture.
    picture->draw(*square, Matrix::translation(10, 0));
    EXPECT_EQ(picture->pixel(25, 5), RED);  // stage unit (12.5, 2.5) at density 2
    EXPECT_EQ(picture->pixel(15, 5), BLUE);
    EXPECT_EQ(picture->pixel(25, 15), BLUE);
}

TEST(Bitmap, ShowsPicturesAtTheirDensityAndSharpWhenEnlarged)
{
    FakeWindow window(1024, 600, 2);  // the stage at two pixels per unit, like the art
    auto stage = make<Stage>(window);
    stage->setScaleMode(ScaleMode::ShowAll);
    auto picture = numbered(40, 20);
    auto bitmap = make<Bitmap>(picture);
    bitmap->setPosition(10, 10);
    stage->addChild(bitmap);
    EXPECT_EQ(bitmap->width(), 20);
    EXPECT_EQ(bitmap->height(), 10);

    CountingCompositor compositor;
    stage->renderFrame(compositor);
    const Image shot = compositor.readPixels();
    // Each picture pixel is one window pixel: stage (10, 10) is window pixel (20, 20).
    for (const auto& [x, y] : {std::pair{0, 0}, {39, 19}, {17, 3}}) {
        EXPECT_EQ(shot.at(20 + x, 20 + y), picture->image().at(x, y)) << x << "," << y;
    }

    // Unit (10, 5) is picture pixel (20, 10). The part is drawn from the bitmap's own origin, so
    // that pixel appears at window pixel (20, 20).
    bitmap->setPart(Rect{10, 5, 5, 5});
    stage->renderFrame(compositor);
    EXPECT_EQ(bitmap->width(), 5);
    EXPECT_EQ(compositor.readPixels().at(20, 20), picture->image().at(20, 10));

    // A changed pixel shows on the next frame.
    picture->setPixel(20, 10, RED);
    ASSERT_TRUE(stage->renderFrame(compositor));
    EXPECT_EQ(compositor.readPixels().at(20, 20), (Rgba{255, 0, 0, 255}));
}

TEST(Bitmap, APictureHoldsATextureOnlyWhileABitmapShowsItOnStage)
{
    FakeWindow window;
    auto stage = make<Stage>(window);
    auto picture = numbered(64, 64);
    auto first = make<Bitmap>(picture);
    auto second = make<Bitmap>(picture);
    stage->addChild(first);
    EXPECT_FALSE(picture->holdsTexture());  // made when first drawn, not when added

    CountingCompositor compositor;
    stage->renderFrame(compositor);
    EXPECT_TRUE(picture->holdsTexture());
    stage->addChild(second);
    // The texture has to survive this, because the second bitmap still shows the picture. When
    // that one leaves too, the texture is given back at once, without another frame.
    first->removeFromParent();
    stage->renderFrame(compositor);
    EXPECT_TRUE(picture->holdsTexture());
    second->removeFromParent();
    EXPECT_FALSE(picture->holdsTexture());
    EXPECT_EQ(compositor.textureBytes(), 0u);
}

TEST(Bitmap, ASourcedPictureIsDecodedWhenFirstUsedAndKeptOnlyWhileItIsNeeded)
{
    FakeWindow window;
    auto stage = make<Stage>(window);
    int decodes = 0;
    auto picture = std::make_shared<Picture>(
        [&] {
            ++decodes;
            return numbered(40, 20)->image();
        },
        2, Size{40, 20});
    auto bitmap = make<Bitmap>(picture);
    stage->addChild(bitmap);
    EXPECT_EQ(bitmap->width(), 20);  // measured without decoding
    EXPECT_EQ(decodes, 0);

    CountingCompositor compositor;
    stage->renderFrame(compositor);
    EXPECT_EQ(decodes, 1);
    EXPECT_FALSE(picture->decoded());  // the texture holds the pixels now
    EXPECT_EQ(picture->pixel(3, 2), numbered(40, 20)->pixel(3, 2));
    // Reading a pixel needs the image in memory, and it was let go once the texture was made, so
    // it is decoded a second time.
    EXPECT_EQ(decodes, 2);

    bitmap->removeFromParent();
    stage->addChild(bitmap);
    stage->renderFrame(compositor);
    EXPECT_EQ(decodes, 2);  // the pixels read back were still in memory

    // Written pixels are the picture's own and stay.
    picture->setPixel(0, 0, RED);
    // After a write the source could no longer give back the same pixels, so they must not be
    // dropped once the texture is made.
    stage->renderFrame(compositor);
    EXPECT_TRUE(picture->decoded());
    EXPECT_EQ(picture->pixel(0, 0), RED);
}

TEST(Bitmap, ASourcedPictureThatDecodesToNothingIsNotDecodedEachFrame)
{
    FakeWindow window;
    auto stage = make<Stage>(window);
    int decodes = 0;
    // A sound header that promises 40x20, and a body that does not decode.
    auto picture = std::make_shared<Picture>(
        [&] {
            ++decodes;
            return Image{};
        },
        2, Size{40, 20});
    auto bitmap = make<Bitmap>(picture);
    stage->addChild(bitmap);
    CountingCompositor compositor;
    for (int frame = 0; frame < 3; ++frame) {
        // The move gives the stage something new to draw, so a repeated decode would show up in
        // the count.
        bitmap->setX(frame);
        stage->renderFrame(compositor);
    }
    EXPECT_EQ(decodes, 1);
    // The width falls from the promised 40 / 2 = 20 units to 0 once the decode has come back
    // empty.
    EXPECT_EQ(bitmap->width(), 0);
}

TEST(Bitmap, OnlyAViewerThatWouldBeDrawnStartsDecodingAhead)
{
    FakeWindow window;
    auto stage = make<Stage>(window);
    int starts = 0;
    auto picture = std::make_shared<Picture>([] { return numbered(4, 4)->image(); }, 2, Size{4, 4},
                                             DecodeAhead{[&] { ++starts; }, {}});
    // Hidden two levels up: the bitmap itself is visible.
    auto outer = make<Container>();
    auto inner = make<Container>();
    // Visibility is set before the bitmap reaches the stage, because joining it is what can start
    // the decoding.
    outer->setVisible(false);
    outer->addChild(inner);
    inner->addChild(make<Bitmap>(picture));
    stage->addChild(outer);
    EXPECT_EQ(starts, 0);

    auto hiddenItself = make<Bitmap>(picture);
    hiddenItself->setVisible(false);
    stage->addChild(hiddenItself);
    EXPECT_EQ(starts, 0);

    stage->addChild(make<Bitmap>(picture));
    EXPECT_EQ(starts, 1);
}

/// 96x64 pixels, clear but for two soft-edged patches of 12x10 far apart with their top-left corners at
/// `corners`, in colours that tell pixels apart.
Image patchesOnClear(std::pair<std::pair<int, int>, std::pair<int, int>> corners = {{10, 8}, {70, 44}})
{
    Image image(96, 64);
    for (const auto& [left, top] : {corners.first, corners.second}) {
        for (int y = top; y < top + 10; ++y) {
            for (int x = left; x < left + 12; ++x) {
                const auto a = static_cast<std::uint8_t>(x == left || y == top + 9 ? 90 : 255);
                // Scales a colour by the pixel's opacity, since the image holds premultiplied
                // values: 150 at opacity 90 becomes 52.
                const auto c = [&](int v) { return static_cast<std::uint8_t>(v * a / 255); };
                image.at(x, y) = Rgba{c(x * 3), c(y * 4), c(150), a};
            }
        }
    }
    return image;
}

/// One way of showing a picture: where, how smoothed, coloured, and which part.
struct Showing {
    const char* name;
    Matrix placement;
    bool smoothing;
    ColorTransform color;
    std::optional<Rect> part;
};

/// The frame of `picture` shown as `showing` over a coloured stage.
Image shownFrame(const Ref<Picture>& picture, const Showing& showing, CountingCompositor& compositor)
{
    // The window and stage end with this call, while the compositor is the caller's and can still
    // be read afterwards.
    FakeWindow window(80, 60);
    auto stage = make<Stage>(window);
    // An opaque colour behind the picture makes a wrong opacity show up as a wrong colour.
    stage->setBackground(Rgba{30, 60, 90, 255});
    auto bitmap = make<Bitmap>(picture, showing.smoothing);
    bitmap->setMatrix(showing.placement);
    bitmap->setColorTransform(showing.color);
    bitmap->setPart(showing.part);
    stage->addChild(bitmap);
    stage->renderWhole(compositor);
    return compositor.readPixels();
}

TEST(Bitmap, APictureFromAFileHoldsOnlyItsVisiblePiecesAndDrawsTheSamePixels)
{
    // These cases would betray a wrongly cut piece: smoothing reaches past a patch's edge, an
    // opacity offset of 60 makes clear pixels visible, and a part can cut through patches. The
    // part at (8, 6) covers pixels 16 to 75 by 12 to 51, which slices both default patches.
    const std::vector<Showing> showings{
        {"as it is, between pixels", Matrix::translation(3.25, 2.5), false, {}, std::nullopt},
        {"smoothed at half size", Matrix::compose(5, 4, 0.5, 0.5, 0), true, {}, std::nullopt},
        {"smoothed, enlarged and turned", Matrix::compose(30, 0, 3, 2.5, 30), true, {}, std::nullopt},
        {"faded and tinted", Matrix::translation(2, 2), true, ColorTransform{0.5, 1, 1, 0.6, 40, 0, 0, 0},
         std::nullopt},
        {"with opacity added to its clear pixels", Matrix::compose(1, 1, 1.5, 1.5, 0), true,
         ColorTransform{1, 1, 1, 1, 0, 0, 90, 60}, std::nullopt},
        {"a part through a patch", Matrix::translation(4, 4), true, {}, Rect{8, 6, 30, 20}},
        {"a part beside them", Matrix::translation(4, 4), false, {}, Rect{0, 0, 4, 4}},
    };
    // In the second image the far patch ends exactly at the picture's last column and row: 84 + 12
    // = 96 and 54 + 10 = 64.
    const std::vector<std::pair<const char*, Image>> images{
        {"a patch on a clear picture", patchesOnClear()},
        {"patches in the picture's corners", patchesOnClear({{0, 0}, {84, 54}})},
        {"a wholly clear picture", Image(96, 64)},
        {"an opaque picture", numbered(96, 64)->image()},
    };
    for (const auto& [what, image] : images) {
        const auto whole = std::make_shared<Picture>(image, 2);
        // The function refers to image, so the list it comes from has to outlive the picture. The
        // capture has an initialiser because a structured binding can't be captured directly
        // before C++20.
        const auto fromFile = std::make_shared<Picture>([&image = image] { return image; }, 2, Size{96, 64});
        for (const Showing& showing : showings) {
            CountingCompositor wholeCompositor;
            CountingCompositor fileCompositor;
            // Both frames are drawn here and read back from the compositors below. The sizes
            // matter because std::equal walks the first range and takes the second to be at least
            // as long.
            EXPECT_EQ(shownFrame(fromFile, showing, fileCompositor).pixels().size(),
                      shownFrame(whole, showing, wholeCompositor).pixels().size());
            const Image expected = wholeCompositor.readPixels();
            const Image drawn = fileCompositor.readPixels();
            EXPECT_TRUE(std::equal(drawn.pixels().begin(), drawn.pixels().end(), expected.pixels().begin()))
                << what << ", " << showing.name;
        }
        EXPECT_EQ(fromFile->width(), whole->width()) << what;
        EXPECT_EQ(fromFile->height(), whole->height()) << what;
        // (10, 8) and (81, 53) are the first pixel of one default patch and the last of the other;
        // the remaining two are corners of the picture.
        for (const auto& [x, y] : {std::pair{10, 8}, {81, 53}, {0, 0}, {95, 63}}) {
            EXPECT_EQ(fromFile->pixel(x, y), whole->pixel(x, y)) << what << " at " << x << "," << y;
        }
    }

    // What the textures hold: each patch with the pixel that smoothing reaches and one more, and two copies of
    // its edge around that, side by side in one texture; nothing; or all.
    const std::vector<std::pair<Image, std::size_t>> held{
        {patchesOnClear(), 2u * 20 * 18 * 4}, {Image(96, 64), 0u}, {numbered(96, 64)->image(), 96u * 64 * 4}};
    // A patch of 12 by 10 grows by 1 + 1 + 2 = 4 pixels on each side to 20 by 18, which at 4 bytes
    // a pixel makes 2880 for the two.
    for (const auto& [image, bytes] : held) {
        CountingCompositor compositor;
        FakeWindow window(80, 60);
        auto stage = make<Stage>(window);
        stage->addChild(make<Bitmap>(std::make_shared<Picture>([&image = image] { return image; }, 2, Size{96, 64})));
        stage->renderWhole(compositor);
        EXPECT_EQ(compositor.textureBytes(), bytes);
    }
}

}  // namespace
}  // namespace runtime
