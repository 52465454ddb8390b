#pragma once
/// WebP, the format of nearly all our art, through libwebp directly: it keeps no state between calls, so that
/// pictures can be decoded on several threads at once, and writes straight into our pixels.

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
