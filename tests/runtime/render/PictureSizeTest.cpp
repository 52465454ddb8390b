#include "runtime/render/PictureSize.h"

#include <gtest/gtest.h>
#include <webp/encode.h>

#include <string>
#include <vector>

#include "runtime/render/Image.h"

namespace runtime {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// Odd sides, so that a field read one bit off or one off (some formats store the side less one) shows.
constexpr int WIDTH = 37;
constexpr int HEIGHT = 21;

Image halfClear(int width, int height)
{
    Image image(width, height, Rgba{90, 40, 10, 255});
    image.at(1, 1) = Rgba{};
    return image;
}

Bytes webp(const Image& image, bool lossless)
{
    const auto* rgba = reinterpret_cast<const std::uint8_t*>(image.pixels().data());
    std::uint8_t* output = nullptr;
    const std::size_t size =
        lossless ? WebPEncodeLosslessRGBA(rgba, image.width(), image.height(), image.width() * 4, &output)
                 : WebPEncodeRGBA(rgba, image.width(), image.height(), image.width() * 4, 80, &output);
    Bytes bytes(output, output + size);
    WebPFree(output);
    return bytes;
}

Bytes head(const Bytes& file, std::size_t length)
{
    return Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(std::min(length, file.size())));
}

/// The length of a JPEG up to the end of its scan header, where its pixels begin.
std::size_t jpegHeadLength(const Bytes& file)
{
    for (std::size_t at = 2; at + 3 < file.size(); at += 2 + (std::size_t{file[at + 2]} << 8 | file[at + 3])) {
        if (file[at] == 0xFF && file[at + 1] == 0xDA) {
            return at + 2 + (std::size_t{file[at + 2]} << 8 | file[at + 3]);
        }
    }
    return file.size();
}

TEST(PictureSize, EveryFormatNamesItsSizeInItsFirstBytes)
{
    const Image image = halfClear(WIDTH, HEIGHT);
    Image opaque(WIDTH, HEIGHT, Rgba{90, 40, 10, 255});
    const Bytes jpeg = encodeJpeg(opaque, 90);
    // Each file is cut where its size has been told: signature and header chunk, frame header, first chunk.
    const struct {
        const char* name;
        Bytes file;
        std::size_t head;
    } cases[] = {
        {"png", encodePng(image), 33},
        {"jpeg", jpeg, jpegHeadLength(jpeg)},
        {"lossy webp", webp(opaque, false), 30},
        {"lossy webp with alpha", webp(image, false), 30},
        {"lossless webp", webp(image, true), 25},
    };
    for (const auto& c : cases) {
        ASSERT_LT(c.head, c.file.size()) << c.name;
        const auto size = pictureSizeOf(head(c.file, c.head));
        ASSERT_TRUE(size) << c.name;
        EXPECT_EQ(*size, (Size{WIDTH, HEIGHT})) << c.name;
    }
}

TEST(PictureSize, NamesNothingForAHeadCutShortDamagedOrAbsurd)
{
    const Bytes png = encodePng(halfClear(WIDTH, HEIGHT));
    Bytes huge = png;
    huge[17] = 0x7F;  // a width of some eight million
    Bytes many = png;
    const Bytes tenThousand = {0, 0, 0x27, 0x10};
    std::copy(tenThousand.begin(), tenThousand.end(), many.begin() + 16);
    std::copy(tenThousand.begin(), tenThousand.end(), many.begin() + 20);  // each side allowed, not both
    Bytes empty = png;
    std::fill(empty.begin() + 16, empty.begin() + 20, 0);  // no width at all
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"nothing", {}},
        {"not a picture", Bytes(64, 'x')},
        {"png before its size", head(png, 20)},
        {"png of absurd width", huge},
        {"png of no width", empty},
        {"png of too many pixels", many},
        {"jpeg before its frame header", head(encodeJpeg(halfClear(WIDTH, HEIGHT), 90), 40)},
        {"webp before its size", head(webp(halfClear(WIDTH, HEIGHT), true), 16)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(pictureSizeOf(c.bytes)) << c.name;
    }
}

}  // namespace
}  // namespace runtime
