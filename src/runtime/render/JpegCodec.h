#pragma once
/// JPEG through libjpeg directly rather than through SDL_image, so that a truncated or damaged file is refused
/// instead of coming back grey where the data ran out.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "runtime/render/Image.h"

namespace runtime {

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// Whether the bytes start like a JPEG file.
bool looksLikeJpeg(std::span<const std::uint8_t> bytes);
/// The pixel size that the header of a JPEG file names; nothing when the header is damaged or not all in `bytes`.
std::optional<PixelSize> jpegSize(std::span<const std::uint8_t> bytes);
/// Decodes a JPEG file into opaque pixels; nothing on failure, with the reason in `error` when given.
std::optional<Image> decodeJpeg(std::span<const std::uint8_t> bytes, std::string* error);

/// The largest width or height of a picture that we decode: larger ones are refused before any memory is taken.
inline constexpr int kMaxPictureSide = 16384;

}  // namespace runtime
