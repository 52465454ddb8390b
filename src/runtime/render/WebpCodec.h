#pragma once
/// WebP, the format of nearly all our art, through libwebp directly rather than SDL_image. Every SDL_image load
/// writes to the library's shared state, so that decoding on several threads at once would race or need a lock
/// that takes them one at a time; libwebp keeps no state between calls. It also writes straight into our pixels,
/// where SDL_image copies the file and then its surface is copied again; and SDL_image links it already.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "runtime/render/Image.h"

namespace runtime {

/// Whether the bytes start like a WebP file.
bool looksLikeWebp(std::span<const std::uint8_t> bytes);
/// Decodes a still WebP file into premultiplied pixels; nothing on failure, with the reason in `error` when given.
std::optional<Image> decodeWebp(std::span<const std::uint8_t> bytes, std::string* error);

}  // namespace runtime
