#pragma once
/// The pixel size of a picture file, read from its header alone: what a layout needs of a picture long before
/// anything draws it, without decoding the pixels.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "runtime/render/Geometry.h"

namespace runtime {

/// How many leading bytes of a file usually hold its size; a JPEG with much metadata may need more.
inline constexpr std::size_t PICTURE_HEAD_BYTES = std::size_t{4} * 1024;

/// Whether the bytes start like a PNG file.
bool looksLikePng(std::span<const std::uint8_t> head);
/// The width and height that the header of a PNG, JPEG or WebP file at the start of `head` names; nothing when
/// `head` is of another format, is damaged, ends before the size, or names a size that would not be decoded.
std::optional<Size> pictureSizeOf(std::span<const std::uint8_t> head);

}  // namespace runtime
