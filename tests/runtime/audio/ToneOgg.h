/*
 * Encodes a sine wave with libvorbis and collects the resulting Ogg pages in a byte vector.
 * toneOggMs converts a duration to frames and hands over to toneOgg, which emits the headers,
 * feeds samples in chunks and drains the encoder after each one, with appendPage copying out every
 * finished page.
 */
#pragma once
/// A short OGG Vorbis tone made in memory, so that sound tests need no files and can pick the exact length.

#include <cmath>
#include <cstdint>
#include <vector>

#include <vorbis/vorbisenc.h>

namespace testing_audio {

// A page only points into buffers owned by the stream, which later libogg calls may reuse, so its
// bytes are copied at once.
inline void appendPage(std::vector<std::uint8_t>& out, const ogg_page& page)
{
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

/// A mono 440 Hz tone of `frames` frames at `rate` frames a second.
inline std::vector<std::uint8_t> toneOgg(long frames, int rate = 22050)
{
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, rate, 0.1f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::vector<std::uint8_t> out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing forces out even a part-filled page, because Vorbis audio has to begin on a fresh
    // page after the headers.
    while (ogg_stream_flush(&stream, &page) != 0) {
        appendPage(out, page);
    }

    constexpr long chunk = 1024;
    // For 2500 frames the counts are 1024, 1024, 452 and then -572; the first count that is not
    // positive ends the stream.
    for (long done = 0;; done += chunk) {
        const long count = std::min(chunk, frames - done);
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (long i = 0; i < count; ++i) {
                // The phase comes from the position in the whole tone, so the wave runs on without
                // a jump between chunks.
                buffer[0][i] = 0.3f * static_cast<float>(std::sin(2 * M_PI * 440.0 * (done + i) / rate));
            }
        }
        // Writing zero samples tells the encoder that the input is over. The drain below must
        // still run after that to collect the last packets, so the loop breaks only at its bottom.
        vorbis_analysis_wrote(&dsp, static_cast<int>(std::max(count, 0L)));
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    appendPage(out, page);
                }
            }
        }
        if (count <= 0) {
            break;
        }
    }
    while (ogg_stream_flush(&stream, &page) != 0) {
        appendPage(out, page);
    }
    // The info is cleared last because the analysis state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

/// A tone of about `ms` milliseconds.
inline std::vector<std::uint8_t> toneOggMs(double ms, int rate = 22050)
{
    // For example, 500 ms at 22050 gives 11025 frames.
    return toneOgg(static_cast<long>(std::lround(ms * rate / 1000.0)), rate);
}

}  // namespace testing_audio
