#pragma once
/// JPEG through libjpeg directly rather than through SDL_image, so that a truncated or damaged file is refused
/// instead of coming back grey where the data ran out.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "runtime/render/Image.h"

namespace runtime {

/// Whether the bytes start like a JPEG file.
bool looksLikeJpeg(std::span<const std::uint8_t> bytes);
/// The pixel size that the header of a JPEG file names; nothing when the header is damaged or not all in `bytes`.
std::optional<Size> jpegSize(std::span<const std::uint8_t> bytes);
/// Decodes a JPEG file into opaque pixels; nothing on failure, with the reason in `error` when given.
std::optional<Image> decodeJpeg(std::span<const std::uint8_t> bytes, std::string* error);

}  // namespace runtime
