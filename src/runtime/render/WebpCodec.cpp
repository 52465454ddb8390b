/*
 * Recognises WebP data and decodes it in one pass into an image's own pixels, then premultiplies
 * them in place. The header is read first, so animated or oversized pictures are refused before
 * any pixel memory is allocated.
 */
#include "runtime/render/WebpCodec.h"

#include <algorithm>
#include <array>

#include <webp/decode.h>

#include "runtime/render/DecodeFailure.h"
#include "runtime/render/PixelMath.h"

namespace runtime {

namespace {

constexpr std::uint8_t OPAQUE = 255;

}  // namespace

bool looksLikeWebp(std::span<const std::uint8_t> bytes)
{
    constexpr std::array<std::uint8_t, 4> riff{'R', 'I', 'F', 'F'};
    constexpr std::array<std::uint8_t, 4> webp{'W', 'E', 'B', 'P'};
    constexpr std::size_t formatAt = 8;
    // The length test comes first because both comparisons read without bounds checks, up to byte
    // 12. Bytes 4 to 7 hold the RIFF size and are not compared.
    return bytes.size() >= formatAt + webp.size() && std::equal(riff.begin(), riff.end(), bytes.begin()) &&
           std::equal(webp.begin(), webp.end(), bytes.begin() + formatAt);
}

std::optional<Image> decodeWebp(std::span<const std::uint8_t> bytes, std::string* error)
{
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(bytes.data(), bytes.size(), &features) != VP8_STATUS_OK) {
        return decodeFailure(error, "damaged WebP picture");
    }
    if (features.has_animation) {
        return decodeFailure(error, "animated WebP pictures are not shown");
    }
    if (!decodableSize(features.width, features.height)) {
        return decodeFailure(error, "WebP picture larger than pictures may be");
    }
    Image image(features.width, features.height);
    const int stride = features.width * static_cast<int>(sizeof(Rgba));
    auto* out = reinterpret_cast<std::uint8_t*>(image.pixels().data());
    // A readable header does not promise whole pixel data: a file cut short can pass
    // WebPGetFeatures and fail here.
    if (WebPDecodeRGBAInto(bytes.data(), bytes.size(), out, image.byteSize(), stride) == nullptr) {
        return decodeFailure(error, "damaged WebP picture");
    }
    if (features.has_alpha) {
        // Most pixels of our art are opaque or clear, which premultiplying leaves as they are or makes zero.
        for (Rgba& pixel : image.pixels()) {
            // Clear pixels may still carry colour in the file: (200, 100, 50, 0) becomes all zero.
            if (pixel.a == 0) {
                pixel = Rgba{};
            } else if (pixel.a != OPAQUE) {
                pixel = premultiplied(pixel);
            }
        }
    }
    return image;
}

}  // namespace runtime
