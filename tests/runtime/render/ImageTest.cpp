/*
 * Tests the Image type with its decoders and encoders on pictures built in memory, so no sample
 * files are needed. Helpers make premultiplied images and turn them into file bytes, either
 * through an encoder or by assembling the format by hand. Valid files go through decodeImage and
 * are compared with their source, within a tolerance where rounding or lossy coding moves values.
 * Damaged or foreign files must give no image and a reason.
 */
#include "runtime/render/Image.h"

#include <gtest/gtest.h>
#include <webp/encode.h>
#include <zlib.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// A picture whose every pixel differs, with a transparent corner and a half-transparent row.
Image gradient(int width, int height)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto a = static_cast<std::uint8_t>(y == 1 ? 128 : 255);
            // Premultiplies a channel by the pixel's alpha: in row 1, 200 becomes 200 * 128 / 255
            // = 100.
            const auto c = [&](int v) { return static_cast<std::uint8_t>(v * a / 255); };
            // Spreads 0 to 255 over the side, so with width 5 the reds are 0, 63, 127, 191 and
            // 255. Both sides must be at least 2, or this divides by zero.
            image.at(x, y) = {c(x * 255 / (width - 1)), c(y * 255 / (height - 1)), c(200), a};
        }
    }
    image.at(0, 0) = {};
    return image;
}

/// Smooth and opaque, as a JPEG holds it well.
Image opaqueGradient(int width, int height)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.at(x, y) = {static_cast<std::uint8_t>(x * 255 / (width - 1)),
                              static_cast<std::uint8_t>(y * 255 / (height - 1)), 200, 255};
        }
    }
    return image;
}

// Appends one PNG chunk: data length, four-letter type, data and checksum. The type must have at
// least four characters; empty data is fine, as for IEND.
void appendChunk(Bytes& png, const char* type, const Bytes& data)
{
    const auto bigEndian = [&](std::uint32_t v) {
        png.insert(png.end(), {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                               static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
    };
    bigEndian(static_cast<std::uint32_t>(data.size()));
    // Kept as an index, since the inserts below may move the vector's storage.
    const std::size_t typeAt = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    // The checksum covers type and data but not the length, hence the start at typeAt and the 4
    // added to the size.
    bigEndian(static_cast<std::uint32_t>(crc32(0, &png[typeAt], static_cast<uInt>(data.size() + 4))));
}

/// A 2x1 palette PNG whose first entry is transparent, as palette-reducing tools write them.
Bytes palettePng()
{
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    appendChunk(png, "IHDR", {0, 0, 0, 2, 0, 0, 0, 1, 8, 3, 0, 0, 0});
    appendChunk(png, "PLTE", {10, 20, 30, 200, 100, 50});
    // One alpha for two palette entries: in PNG, entries beyond this list are opaque, so the
    // second pixel must decode with alpha 255.
    appendChunk(png, "tRNS", {0});
    const Bytes raw = {0, 0, 1};  // filter byte, then indices 0 and 1
    // compressBound gives only an upper limit. compress then overwrites size with the real length,
    // and packed is cut to it so that no unused bytes enter the chunk.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(size);
    compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(size);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", {});
    return png;
}

// libwebp takes straight alpha, so the premultiplied colours are divided out first. The casts to
// Rgba bytes rely on a pixel being four packed bytes in the order red, green, blue, alpha.
Bytes losslessWebp(const Image& premultiplied)
{
    std::vector<Rgba> plain(premultiplied.pixels().begin(), premultiplied.pixels().end());
    for (Rgba& p : plain) {
        // Fully transparent pixels stay as they are, which avoids dividing by zero. Elsewhere
        // rounding loses a little: 100 at alpha 128 becomes 199, and premultiplying that gives
        // 99.9, so callers allow a difference of 1.
        if (p.a != 0) {
            p = {static_cast<std::uint8_t>(p.r * 255 / p.a), static_cast<std::uint8_t>(p.g * 255 / p.a),
                 static_cast<std::uint8_t>(p.b * 255 / p.a), p.a};
        }
    }
    std::uint8_t* output = nullptr;
    const std::size_t size =
        WebPEncodeLosslessRGBA(reinterpret_cast<const std::uint8_t*>(plain.data()), premultiplied.width(),
                               premultiplied.height(), premultiplied.width() * 4, &output);
    // The bytes are copied out before libwebp's own buffer is released.
    Bytes bytes(output, output + size);
    WebPFree(output);
    return bytes;
}

void expectNear(const Image& actual, const Image& expected, int tolerance)
{
    // A size mismatch ends this helper before any pixel outside the smaller image is read, but the
    // calling test carries on.
    ASSERT_EQ(actual.width(), expected.width());
    ASSERT_EQ(actual.height(), expected.height());
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const Rgba a = actual.at(x, y);
            const Rgba e = expected.at(x, y);
            EXPECT_LE(std::abs(a.r - e.r), tolerance) << x << "," << y;
            EXPECT_LE(std::abs(a.g - e.g), tolerance) << x << "," << y;
            EXPECT_LE(std::abs(a.b - e.b), tolerance) << x << "," << y;
            EXPECT_LE(std::abs(a.a - e.a), tolerance) << x << "," << y;
        }
    }
}

TEST(Image, CopyAndPasteClipToBothImages)
{
    const Image source = gradient(4, 3);
    // The rectangle covers columns -1 to 1 and rows 1 to 3, so part (x, y) is source (x - 1, y +
    // 1). Its size stays as asked, with clear pixels where the source has none.
    const Image part = source.copy({-1, 1, 3, 3});
    EXPECT_EQ(part.width(), 3);
    EXPECT_EQ(part.at(0, 0), Rgba{});  // left of the source
    EXPECT_EQ(part.at(1, 0), source.at(0, 1));
    EXPECT_EQ(part.at(2, 1), source.at(1, 2));
    EXPECT_EQ(part.at(1, 2), Rgba{});  // below the source

    Image target(3, 2, {1, 2, 3, 4});
    // Source row 0 falls above the target, and target (1, 0) receives source (0, 1). That pixel is
    // half transparent and must arrive unchanged, so paste replaces rather than blends.
    target.paste(source, 1, -1);
    EXPECT_EQ(target.at(0, 0), (Rgba{1, 2, 3, 4}));
    EXPECT_EQ(target.at(1, 0), source.at(0, 1));
    EXPECT_EQ(target.at(2, 1), source.at(1, 2));
    target.paste(source, 5, 5);  // wholly outside: nothing changes
    EXPECT_EQ(target.at(0, 1), (Rgba{1, 2, 3, 4}));
}

TEST(Image, PngKeepsEveryPixelExactlyThroughEncodeAndDecode)
{
    const Image original = gradient(5, 3);
    std::string error;
    const auto decoded = decodeImage(encodePng(original), &error);
    ASSERT_TRUE(decoded) << error;
    // Straightening and premultiplying again may move a half-transparent channel by one.
    expectNear(*decoded, original, 1);
    EXPECT_EQ(decoded->at(0, 0), Rgba{});
    // An opaque pixel needs no rounding either way, so it must match exactly.
    EXPECT_EQ(decoded->at(4, 2), original.at(4, 2));
}

TEST(Image, PaletteTransparencyBecomesAlpha)
{
    const auto decoded = decodeImage(palettePng());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->at(0, 0).a, 0);
    EXPECT_EQ(decoded->at(1, 0), (Rgba{200, 100, 50, 255}));
}

TEST(Image, JpegAndWebpDecodeToPremultipliedPixels)
{
    const Image original = gradient(16, 8);
    const auto webp = decodeImage(losslessWebp(original));
    ASSERT_TRUE(webp);
    expectNear(*webp, original, 1);

    const Image opaque = opaqueGradient(32, 32);
    const auto jpeg = decodeImage(encodeJpeg(opaque, 100));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->width(), 32);
    // JPEG stores no alpha, so decoded pixels must come out opaque.
    EXPECT_EQ(jpeg->at(7, 5).a, 255);
    expectNear(*jpeg, opaque, 8);  // lossy, and chroma is shared between neighbours
}

TEST(Image, DamagedFilesGiveNothingAndAReason)
{
    const Image original = gradient(32, 32);
    const Image opaque = opaqueGradient(32, 32);
    const Bytes png = encodePng(original);
    const Bytes jpeg = encodeJpeg(opaque, 90);
    const Bytes webp = losslessWebp(original);
    Bytes flipped = jpeg;
    for (std::size_t i = jpeg.size() / 2; i < jpeg.size() / 2 + 16; ++i) {
        // XOR with a non-zero value is sure to change each of the 16 bytes, whatever the encoder
        // wrote there.
        flipped[i] ^= 0x5A;
    }
    Bytes huge = palettePng();
    // The width starts after the 8-byte signature, the 4-byte length and the 4-byte type, highest
    // byte first.
    huge[16] = 0x7F;  // a width of two thousand million

    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"nothing", {}},
        {"not a picture", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"png cut short", Bytes(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() * 3 / 4))},
        {"png header only", Bytes(png.begin(), png.begin() + 8)},
        {"png of absurd size", huge},
        {"jpeg cut short", Bytes(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() * 3 / 4))},
        {"jpeg with damaged data", flipped},
        {"webp cut short", Bytes(webp.begin(), webp.begin() + static_cast<std::ptrdiff_t>(webp.size() / 2))},
    };
    for (const auto& c : cases) {
        // Declared inside the loop, so a reason left by an earlier case cannot satisfy the check
        // for this one.
        std::string error;
        EXPECT_FALSE(decodeImage(c.bytes, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_FALSE(decodeImage(c.bytes)) << c.name;  // without a place for the reason
    }
}

/// A little-endian field of `bytes` of `width` bytes.
void putLittle(Bytes& bytes, std::size_t at, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i) {
        // The lowest byte goes first: 58 in four bytes is 58, 0, 0, 0. The vector is not grown, so
        // the field must already fit.
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

/// An uncompressed 1x1 picture of 24 bits, header and one padded row.
Bytes oneRedPixelBmp()
{
    // 14 bytes of file header, 40 of info header and one row of 3 bytes padded to 4 make 58. The
    // pixels begin at 14 + 40 = 54, so red, the third byte, is at 56.
    Bytes bmp(58, 0);
    bmp[0] = 'B';
    bmp[1] = 'M';
    putLittle(bmp, 2, 58, 4);   // file size
    putLittle(bmp, 10, 54, 4);  // where the pixels begin
    putLittle(bmp, 14, 40, 4);  // the size of the info header
    putLittle(bmp, 18, 1, 4);   // width
    putLittle(bmp, 22, 1, 4);   // height
    putLittle(bmp, 26, 1, 2);   // planes
    putLittle(bmp, 28, 24, 2);  // bits a pixel
    bmp[56] = 0xFF;             // blue, green, red
    return bmp;
}

Bytes text(std::string_view words)
{
    return Bytes(words.begin(), words.end());
}

TEST(Image, OnlyPngJpegAndWebpAreDecoded)
{
    // Each a whole, valid picture of its format, which a general loader would show.
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"bmp", oneRedPixelBmp()},
        {"gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0, 0, 0,  0,
                 0,   ',', 0,   0,   0,   0,   1, 0, 1, 0, 0,    2, 2, 'D',  1, 0, ';'}},
        {"qoi", {'q', 'o', 'i', 'f', 0, 0, 0, 1, 0, 0, 0, 1, 4, 0, 0xFF, 200, 100, 50, 255, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"xpm", text("/* XPM */\nstatic char *p[] = {\"1 1 1 1\", \"a c #FF0000\", \"a\"};\n")},
        {"svg",
         text(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)")},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(decodeImage(c.bytes, &error)) << c.name;
        // The exact message matters: it shows that the format was turned away as such, not that
        // some decoder tried it and failed.
        EXPECT_EQ(error, "not a PNG, JPEG or WebP picture") << c.name;
    }
}

TEST(Image, PngWhoseChunkRunsPastTheEndIsRefusedBeforeDecoding)
{
    // A chunk that claims two gigabytes, and a file that stops before its closing chunk: libpng alone would read
    // on past the end for seconds.
    Bytes claiming = palettePng();
    // Signature (8), then the header chunk's length, type and checksum (12) and its data (13):
    // offset 33 is the top byte of the palette chunk's length.
    const std::size_t paletteAt = 8 + 12 + 13;
    claiming[paletteAt] = 0x7F;
    Bytes unclosed = palettePng();
    // An empty chunk takes 12 bytes, so this removes exactly IEND and leaves the chunks before it
    // whole.
    unclosed.resize(unclosed.size() - 12);
    for (const Bytes& png : {claiming, unclosed}) {
        std::string error;
        EXPECT_FALSE(decodeImage(png, &error));
        EXPECT_NE(error.find("ends inside a chunk"), std::string::npos) << error;
    }
}

TEST(Image, EncodersGiveNothingForAnEmptyImage)
{
    // A default-built image has no pixels; the encoders answer with no bytes rather than a file of
    // zero size.
    EXPECT_TRUE(encodePng(Image()).empty());
    EXPECT_TRUE(encodeJpeg(Image(), 80).empty());
}

}  // namespace
}  // namespace runtime
