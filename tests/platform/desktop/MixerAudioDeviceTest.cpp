/*
 * Runs the SDL mixer device against real time: sounds are made as Ogg tones, loaded, played on
 * channels, and then watched until they end or are stopped. The fixture opens a new device for
 * each test and skips the test when none can be opened. Since sound advances on its own, the tests
 * poll and allow some slack in their times.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/desktop/MixerAudioDevice.h"
#include "platform/desktop/RealClock.h"
#include "runtime/audio/ToneOgg.h"

namespace platform::desktop {
namespace {

/// SDL's dummy output consumes sound at the real rate, so the mixer can be tested on a machine without a card.
struct MixerFixture : ::testing::Test {
    // Declared before the device that is opened with it, so it is destroyed after the device.
    RealClock clock;
    std::unique_ptr<MixerAudioDevice> device;

    void SetUp() override
    {
        // The driver must be chosen before the device opens, since SDL reads the variable when it
        // starts audio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        device = MixerAudioDevice::open(clock, error);
        if (!device) {
            GTEST_SKIP() << "no audio output at all: " << error;
        }
    }

    // Polls every 5 ms and gathers ended channels in the order they are reported. After 3 seconds
    // it returns what it has, so a lost ending shows as a short list and not as a hang.
    std::vector<runtime::ChannelId> waitForEnds(std::size_t count)
    {
        std::vector<runtime::ChannelId> ended;
        const double giveUp = clock.nowMs() + 3000;
        while (ended.size() < count && clock.nowMs() < giveUp) {
            for (auto id : device->takeFinished()) {
                ended.push_back(id);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return ended;
    }
};

TEST_F(MixerFixture, DecodesPlaysAndReportsTheEnd)
{
    const auto bytes = testing_audio::toneOggMs(150);
    const auto sound = device->load(bytes, "beep");
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->lengthMs(), 150, 1);

    const auto started = clock.nowMs();
    const auto first = device->play(sound, {});
    // Starts at 75 ms of the 150 ms sound and repeats once.
    const auto looped = device->play(sound, {75, 1, 0.5, -1});
    ASSERT_TRUE(first && looped);
    EXPECT_NEAR(device->positionMs(*looped), 75, 20);
    EXPECT_NE(device->nextEndMs(), std::nullopt);

    const auto ended = waitForEnds(2);
    EXPECT_EQ(ended, (std::vector<runtime::ChannelId>{*first, *looped}));
    // Both end together: the loop plays its last 75 ms twice. The device's buffer adds some delay.
    EXPECT_GE(clock.nowMs() - started, 140);
    EXPECT_EQ(device->nextEndMs(), std::nullopt);
}

TEST_F(MixerFixture, StoppedChannelsAreNotReportedAndManyCanPlay)
{
    // The sound is far longer than the test, so no channel can end by itself and be mistaken for a
    // stopped one.
    const auto bytes = testing_audio::toneOggMs(2000);
    const auto sound = device->load(bytes, "long");
    std::vector<runtime::ChannelId> channels;
    for (int i = 0; i < 40; ++i) {
        const auto id = device->play(sound, {});
        ASSERT_TRUE(id) << i;
        channels.push_back(*id);
    }
    for (auto id : channels) {
        device->stop(id);
    }
    // Leaves time for a late end report from the sound thread to show up.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(device->takeFinished().empty());
    EXPECT_EQ(device->nextEndMs(), std::nullopt);
}

TEST_F(MixerFixture, RefusesWhatIsNoSound)
{
    // Repeated bytes that form no sound file: load must return null and fill in the reason.
    const std::vector<std::uint8_t> bytes(64, 7);
    std::string error;
    EXPECT_EQ(device->load(bytes, "noise", &error), nullptr);
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace platform::desktop
