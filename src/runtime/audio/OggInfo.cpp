/*
 * Opens a span of bytes through vorbisfile, with callbacks that read from memory, and takes the
 * rate, channel count and total frames from it. The read, seek and tell callbacks share one
 * MemoryStream, whose cursor stays between 0 and the span's size. It lives on readOggInfo's stack,
 * so the decoder handle must be cleared before that function returns.
 */
#include "runtime/audio/OggInfo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <vorbis/vorbisfile.h>

namespace runtime {

namespace {

/// The stream's bytes as vorbisfile reads them: a cursor over memory that it owns no part of.
struct MemoryStream {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

std::size_t readFrom(void* out, std::size_t size, std::size_t count, void* source)
{
    auto& stream = *static_cast<MemoryStream*>(source);
    if (size == 0) {
        return 0;
    }
    const std::size_t wanted = size * count;
    const std::size_t left = stream.bytes.size() - stream.at;
    // Only whole items are handed over: with size 4 and 10 bytes left, 10 / 4 * 4 takes 8 bytes
    // and the result is 2 items.
    const std::size_t taken = std::min(wanted, left) / size * size;
    // An empty span may have a null data pointer, which memcpy must not get even for zero bytes.
    if (taken > 0) {
        std::memcpy(out, stream.bytes.data() + stream.at, taken);
    }
    stream.at += taken;
    return taken / size;
}

int seekIn(void* source, ogg_int64_t offset, int whence)
{
    auto& stream = *static_cast<MemoryStream*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = static_cast<ogg_int64_t>(stream.at);
    } else if (whence == SEEK_END) {
        base = static_cast<ogg_int64_t>(stream.bytes.size());
    }
    const ogg_int64_t target = base + offset;
    // The end itself is a valid target: vorbisfile seeks there and asks for the position to learn
    // the stream's size.
    if (target < 0 || target > static_cast<ogg_int64_t>(stream.bytes.size())) {
        return -1;
    }
    stream.at = static_cast<std::size_t>(target);
    return 0;
}

long tellIn(void* source)
{
    return static_cast<long>(static_cast<MemoryStream*>(source)->at);
}

const char* describe(int code)
{
    switch (code) {
    case OV_ENOTVORBIS:
        return "not an OGG Vorbis stream";
    case OV_EBADHEADER:
        return "a damaged Vorbis header";
    case OV_EVERSION:
        return "an unknown Vorbis version";
    case OV_EREAD:
        return "a read error";
    default:
        return "a damaged OGG Vorbis stream";
    }
}

}  // namespace

std::optional<OggInfo> readOggInfo(std::span<const std::uint8_t> bytes, std::string* error)
{
    MemoryStream stream{bytes};
    // There is no close callback, because the bytes belong to the caller.
    const ov_callbacks callbacks{readFrom, seekIn, nullptr, tellIn};
    OggVorbis_File file;
    const int opened = ov_open_callbacks(&stream, &file, nullptr, 0, callbacks);
    // A failed open has already released what it set up, so this path needs no ov_clear.
    if (opened != 0) {
        if (error) {
            *error = describe(opened);
        }
        return std::nullopt;
    }
    const vorbis_info* info = ov_info(&file, -1);
    // With -1 the count covers the whole stream; a negative result is an error code, not a length.
    const ogg_int64_t frames = ov_pcm_total(&file, -1);
    std::optional<OggInfo> result;
    if (info && frames >= 0) {
        result = OggInfo{static_cast<int>(info->rate), info->channels, frames};
    } else if (error) {
        *error = "an OGG Vorbis stream of unknown length";
    }
    ov_clear(&file);
    return result;
}

}  // namespace runtime
