#pragma once
/// What an OGG Vorbis stream holds, read without decoding it: enough for the silent device to know how long each
/// sound plays, and for any device to refuse bytes that are no sound before they reach a channel.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace runtime {

struct OggInfo {
    int rate = 0;  // frames a second
    int channels = 0;
    std::int64_t frames = 0;

    double lengthMs() const { return rate > 0 ? static_cast<double>(frames) * 1000.0 / rate : 0.0; }
};

/// Reads the stream's header and length; nothing, with the reason in `error` when given, for bytes that are not
/// a complete OGG Vorbis stream.
std::optional<OggInfo> readOggInfo(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

}  // namespace runtime
