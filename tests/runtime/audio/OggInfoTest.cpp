/*
 * Measures a generated tone with readOggInfo, then feeds it bytes that hold no complete stream and
 * expects an empty result with an error text each time.
 */
#include <gtest/gtest.h>

#include "runtime/audio/OggInfo.h"
#include "runtime/audio/ToneOgg.h"

namespace runtime {
namespace {

TEST(OggInfo, MeasuresAStreamWithoutDecodingIt)
{
    const auto bytes = testing_audio::toneOgg(33075, 22050);
    const auto info = readOggInfo(bytes);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->rate, 22050);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->frames, 33075);
    // 33075 frames at 22050 a second last 1.5 s.
    EXPECT_DOUBLE_EQ(info->lengthMs(), 1500.0);
}

TEST(OggInfo, RefusesBytesThatAreNoSound)
{
    const auto tone = testing_audio::toneOggMs(500);
    const std::vector<std::uint8_t> garbage(400, 0x5A);
    // An Ogg page header takes 27 bytes plus its segment table, so 30 bytes end the data inside
    // the first Vorbis header.
    const std::vector<std::uint8_t> headOnly(tone.begin(), tone.begin() + 30);
    for (const auto& bytes : {std::vector<std::uint8_t>{}, garbage, headOnly}) {
        std::string error;
        EXPECT_FALSE(readOggInfo(bytes, &error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace runtime
