/*
 * Finds a picture's pixel size from its leading bytes without decoding any pixels. The signature
 * picks the path: PNG fields are read out of the header here, JPEG goes to `jpegSize`, and the
 * rest is offered to libwebp, which refuses what it does not know. A size found on either path
 * still has to pass `sizeIfDecodable`, so a picture too large to decode gives nothing, just as a
 * damaged header does.
 */
#include "runtime/render/PictureSize.h"

#include <algorithm>
#include <array>

#include <webp/decode.h>

#include "runtime/render/JpegCodec.h"

namespace runtime {

namespace {

constexpr std::array<std::uint8_t, 8> PNG_SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
/// The first chunk of a PNG is its header: length, "IHDR", then width and height.
constexpr std::size_t PNG_HEADER_TYPE_AT = 12;
constexpr std::size_t PNG_WIDTH_AT = 16;
constexpr std::size_t PNG_HEIGHT_AT = 20;

// The caller must have checked that four bytes lie at `at`, since the span is indexed unchecked.
// Bytes 0, 0, 1, 64 give 1 * 256 + 64 = 320.
std::uint32_t bigEndian32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

std::optional<Size> sizeIfDecodable(std::uint64_t width, std::uint64_t height)
{
    // Compared while still unsigned, so that no huge value can turn negative in the casts to
    // signed below.
    constexpr auto most = static_cast<std::uint64_t>(kMaxPictureSide);
    if (width > most || height > most ||
        !decodableSize(static_cast<std::int64_t>(width), static_cast<std::int64_t>(height))) {
        return std::nullopt;
    }
    return Size{static_cast<double>(width), static_cast<double>(height)};
}

std::optional<Size> pngSize(std::span<const std::uint8_t> head)
{
    constexpr std::array<std::uint8_t, 4> header{'I', 'H', 'D', 'R'};
    // The height is the last field read, at bytes 20 to 23, so 24 bytes cover the chunk type and
    // the width too.
    if (head.size() < PNG_HEIGHT_AT + 4 ||
        !std::equal(header.begin(), header.end(), head.begin() + PNG_HEADER_TYPE_AT)) {
        return std::nullopt;
    }
    return sizeIfDecodable(bigEndian32(head, PNG_WIDTH_AT), bigEndian32(head, PNG_HEIGHT_AT));
}

std::optional<Size> webpSize(std::span<const std::uint8_t> head)
{
    int width = 0;
    int height = 0;
    if (!WebPGetInfo(head.data(), head.size(), &width, &height)) {
        return std::nullopt;
    }
    return sizeIfDecodable(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height));
}

}  // namespace

bool looksLikePng(std::span<const std::uint8_t> head)
{
    return head.size() >= PNG_SIGNATURE.size() && std::equal(PNG_SIGNATURE.begin(), PNG_SIGNATURE.end(), head.begin());
}

std::optional<Size> pictureSizeOf(std::span<const std::uint8_t> head)
{
    if (looksLikePng(head)) {
        return pngSize(head);
    }
    if (looksLikeJpeg(head)) {
        const auto size = jpegSize(head);
        return size ? sizeIfDecodable(static_cast<std::uint64_t>(size->width), static_cast<std::uint64_t>(size->height))
                    : std::nullopt;
    }
    return webpSize(head);
}

}  // namespace runtime
