#pragma once
/// Pixels in memory: premultiplied RGBA, 8 bits a channel, rows top to bottom. What decoders, text, shapes and
/// screenshots produce and what textures are made from.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/render/Geometry.h"

namespace runtime {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }

    Rgba& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Rgba& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    std::span<Rgba> pixels() { return pixels_; }
    std::span<const Rgba> pixels() const { return pixels_; }
    std::size_t byteSize() const { return pixels_.size() * sizeof(Rgba); }

    /// A copy of the pixels of `area`; what lies outside this image is transparent.
    Image copy(PixelRect area) const;
    /// Writes `source` with its top-left corner at (x, y), replacing what is there.
    void paste(const Image& source, int x, int y);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

/// Readies the decoders once for the whole process, before any thread decodes: a machine calls it as it opens.
void prepareImageCodecs();
/// The largest width or height of a picture that we decode: larger ones are refused before any memory is taken.
inline constexpr int kMaxPictureSide = 16384;
/// The most pixels of a picture that we decode, a quarter of a gigabyte once decoded: a few kilobytes of a
/// picture file can name more, and our largest art is a twelfth of it.
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{1} << 26;
/// Whether a picture of that size is decoded, rather than refused from its header.
inline constexpr bool decodableSize(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}
/// Decodes PNG, JPEG or WebP bytes; nothing on failure, with the reason in `error` when given.
std::optional<Image> decodeImage(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
/// PNG bytes of the image, for screenshots.
std::vector<std::uint8_t> encodePng(const Image& image);
/// JPEG bytes of the image at `quality` 1 to 100.
std::vector<std::uint8_t> encodeJpeg(const Image& image, int quality);

}  // namespace runtime
