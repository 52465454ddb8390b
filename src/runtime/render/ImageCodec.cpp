// Decoding and encoding of picture files: PNG through SDL_image, JPEG and WebP through their own codecs.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <mutex>

#include "runtime/render/DecodeFailure.h"
#include "runtime/render/Image.h"
#include "runtime/render/JpegCodec.h"
#include "runtime/render/PictureSize.h"
#include "runtime/render/PixelMath.h"
#include "runtime/render/WebpCodec.h"

namespace runtime {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

constexpr std::uint8_t OPAQUE = 255;

/// Held around every call into SDL_image, which keeps unguarded state of its own while pictures are decoded on
/// several threads. That state is the process's, so the lock is too.
std::mutex& sdlImageLock()
{
    static std::mutex lock;
    return lock;
}

/// An SDL stream that appends what is written to a byte vector.
class VectorStream {
public:
    explicit VectorStream(std::vector<std::uint8_t>& bytes) : bytes_(bytes), stream_(SDL_AllocRW())
    {
        if (stream_ == nullptr) {
            return;
        }
        stream_->type = SDL_RWOPS_UNKNOWN;
        stream_->hidden.unknown.data1 = this;
        stream_->size = [](SDL_RWops* rw) { return static_cast<Sint64>(self(rw).bytes_.size()); };
        stream_->seek = [](SDL_RWops* rw, Sint64 offset, int whence) { return self(rw).seek(offset, whence); };
        stream_->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        stream_->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) {
            return self(rw).write(data, size, count);
        };
        stream_->close = [](SDL_RWops*) { return 0; };
    }
    ~VectorStream() { SDL_FreeRW(stream_); }
    VectorStream(const VectorStream&) = delete;
    VectorStream& operator=(const VectorStream&) = delete;

    SDL_RWops* get() const { return stream_; }

private:
    static VectorStream& self(SDL_RWops* rw) { return *static_cast<VectorStream*>(rw->hidden.unknown.data1); }

    Sint64 seek(Sint64 offset, int whence)
    {
        Sint64 base = 0;
        if (whence == RW_SEEK_CUR) {
            base = static_cast<Sint64>(position_);
        } else if (whence == RW_SEEK_END) {
            base = static_cast<Sint64>(bytes_.size());
        }
        if (base + offset < 0) {
            return -1;
        }
        position_ = static_cast<std::size_t>(base + offset);
        return static_cast<Sint64>(position_);
    }

    size_t write(const void* data, size_t size, size_t count)
    {
        const auto* from = static_cast<const std::uint8_t*>(data);
        const std::size_t length = size * count;
        if (bytes_.size() < position_ + length) {
            bytes_.resize(position_ + length);
        }
        std::copy(from, from + length, bytes_.begin() + static_cast<std::ptrdiff_t>(position_));
        position_ += length;
        return count;
    }

    std::vector<std::uint8_t>& bytes_;
    SDL_RWops* stream_;
    std::size_t position_ = 0;
};

/// Whether every chunk of a PNG, from the signature to its closing chunk, lies within the bytes. SDL_image's reader
/// does not tell libpng where the data ends, so that libpng would read on through whatever lengths it was last
/// left with: a file of a few kilobytes that claims a chunk of two gigabytes takes seconds to refuse.
bool pngChunksWithin(std::span<const std::uint8_t> bytes)
{
    constexpr std::size_t SIGNATURE = 8;
    constexpr std::size_t FRAME = 12;  // length, type and checksum around a chunk's data
    constexpr std::array<std::uint8_t, 4> closing{'I', 'E', 'N', 'D'};
    std::size_t at = SIGNATURE;
    while (at + FRAME <= bytes.size()) {
        const std::size_t length = (std::size_t{bytes[at]} << 24) | (std::size_t{bytes[at + 1]} << 16) |
                                   (std::size_t{bytes[at + 2]} << 8) | std::size_t{bytes[at + 3]};
        const bool last =
            std::equal(closing.begin(), closing.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
        at += FRAME + length;
        if (at > bytes.size()) {
            return false;
        }
        if (last) {
            return true;
        }
    }
    return false;
}

}  // namespace

void prepareImageCodecs()
{
    // SDL_image readies a format's loader on its first use, in state shared by every thread; done here once,
    // later calls only look it up. Only PNG goes through SDL_image: JPEG and WebP have codecs of their own.
    static const int ready = IMG_Init(IMG_INIT_PNG);
    static_cast<void>(ready);
}

std::optional<Image> decodeImage(std::span<const std::uint8_t> bytes, std::string* error)
{
    if (bytes.empty()) {
        return decodeFailure(error, "empty picture file");
    }
    if (looksLikeJpeg(bytes)) {
        return decodeJpeg(bytes, error);
    }
    if (looksLikeWebp(bytes)) {
        return decodeWebp(bytes, error);
    }
    if (bytes.size() > INT_MAX) {
        return decodeFailure(error, "picture file too large");
    }
    // Only PNG goes on to SDL_image, whose own guess would take many more formats, some with no signature at
    // all and none with a size limit; pictures come from servers and downloaded modules too.
    if (!looksLikePng(bytes)) {
        return decodeFailure(error, "not a PNG, JPEG or WebP picture");
    }
    // A PNG names its size in its first chunk, so that an absurd one is refused before SDL_image allocates for it.
    if (!pictureSizeOf(bytes)) {
        return decodeFailure(error, "PNG picture of no size, or larger than pictures may be");
    }
    if (!pngChunksWithin(bytes)) {
        return decodeFailure(error, "damaged PNG picture: it ends inside a chunk or has no closing chunk");
    }
    std::unique_lock hold(sdlImageLock());
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const SurfacePtr decoded(stream != nullptr ? IMG_LoadPNG_RW(stream) : nullptr);
    if (stream != nullptr) {
        SDL_RWclose(stream);
    }
    hold.unlock();
    if (!decoded) {
        return decodeFailure(error, std::string("unreadable picture: ") + IMG_GetError());
    }
    // The decoders mostly give RGBA bytes already; only other layouts are converted.
    SurfacePtr converted;
    SDL_Surface* rgba = decoded.get();
    if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        rgba = converted.get();
    }
    if (!rgba || SDL_LockSurface(rgba) != 0) {
        return decodeFailure(error, std::string("picture could not be converted: ") + SDL_GetError());
    }
    Image image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const Rgba*>(static_cast<const std::uint8_t*>(rgba->pixels) +
                                                        static_cast<std::ptrdiff_t>(y) * rgba->pitch);
        Rgba* out = &image.at(0, y);
        for (int x = 0; x < rgba->w; ++x) {
            // Most pixels of our art are opaque or clear, which premultiplying leaves as they are or makes zero.
            const Rgba pixel = row[x];
            if (pixel.a == OPAQUE) {
                out[x] = pixel;
            } else if (pixel.a == 0) {
                out[x] = Rgba{};
            } else {
                out[x] = premultiplied(pixel);
            }
        }
    }
    SDL_UnlockSurface(rgba);
    return image;
}

std::vector<std::uint8_t> encodePng(const Image& image)
{
    if (image.empty()) {
        return {};
    }
    // PNG stores plain colour beside alpha.
    std::vector<Rgba> plain(image.pixels().begin(), image.pixels().end());
    for (Rgba& pixel : plain) {
        pixel = straightened(pixel);
    }
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(plain.data(), image.width(), image.height(), 32,
                                                                image.width() * 4, SDL_PIXELFORMAT_RGBA32));
    std::vector<std::uint8_t> bytes;
    VectorStream stream(bytes);
    if (!surface || stream.get() == nullptr) {
        return {};
    }
    const std::lock_guard hold(sdlImageLock());
    if (IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
        return {};
    }
    return bytes;
}

}  // namespace runtime
