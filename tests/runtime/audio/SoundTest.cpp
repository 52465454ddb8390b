/*
 * Plays generated tones through a mixer whose time moves only when a test calls run(). Sounds are
 * loaded through a group, playing one yields a channel, and the mixer's update posts
 * SOUND_COMPLETE, which listenForEnd turns into a label in completions. The tests then compare
 * positions, playing counts and that list after known amounts of time, so the expected numbers
 * follow from simple sums.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/audio/NullAudioDevice.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundGroup.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/audio/ToneOgg.h"
#include "runtime/time/Clock.h"

namespace runtime {
namespace {

/// A mixer over the silent device with a clock moved by hand, and one module's group.
struct SoundFixture : ::testing::Test {
    // The order of these members matters: each one is built from the one above it, and destruction
    // runs the other way round, so the group goes before its mixer and the mixer before its
    // device.
    ManualClock clock;
    NullAudioDevice device{clock};
    SoundMixer mixer{device};
    SoundGroup group{mixer};

    // The length is rounded to whole frames. At 22050 frames a second one frame lasts about 0.045
    // ms, which is why the tests compare positions with a tolerance of 0.1 ms.
    Ref<Sound> tone(const std::string& name, double ms)
    {
        const auto bytes = testing_audio::toneOggMs(ms);
        return group.load(name, bytes);
    }

    /// Moves the clock and lets the mixer report what ended, as the run loop does each turn.
    void run(double ms)
    {
        // The clock must move first: update() reports what has ended by the current time, so in
        // the other order an end reached in this step would wait for the next call.
        clock.advance(ms);
        mixer.update();
    }

    std::vector<std::string> completions;

    void listenForEnd(const Ref<SoundChannel>& channel, const std::string& label)
    {
        // The label is captured by value because the listener runs long after this call has
        // returned.
        channel->listen(SoundEvents::SOUND_COMPLETE, nullptr, [this, label] { completions.push_back(label); });
    }
};

TEST_F(SoundFixture, ChannelsOverlapAndEachCompletesOnce)
{
    const auto sound = tone("click", 1000);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->name(), "click");
    EXPECT_NEAR(sound->lengthMs(), 1000, 0.1);

    const auto first = sound->play();
    run(400);
    const auto second = sound->play();
    listenForEnd(first, "first");
    listenForEnd(second, "second");
    EXPECT_NEAR(first->positionMs(), 400, 0.1);
    EXPECT_NEAR(second->positionMs(), 0, 0.1);
    EXPECT_EQ(mixer.playingCount(), 2u);

    // The clock now stands at 1100 ms. The first channel has passed its 1000 ms and its position
    // stays at the full length, while the second, started at 400, is 700 ms in.
    run(700);
    EXPECT_EQ(completions, std::vector<std::string>{"first"});
    EXPECT_FALSE(first->playing());
    EXPECT_NEAR(first->positionMs(), 1000, 0.1);
    EXPECT_NEAR(second->positionMs(), 700, 0.1);
    // One step far past the end must still give a single completion for the second channel and no
    // further one for the first.
    run(5000);
    EXPECT_EQ(completions, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(mixer.playingCount(), 0u);
}

TEST_F(SoundFixture, LoopsRepeatFromTheStartPosition)
{
    const auto sound = tone("music", 1000);
    const auto channel = sound->play(600, 2);
    listenForEnd(channel, "music");
    // Three plays of the last 400 ms.
    EXPECT_NEAR(*mixer.nextDueMs(), 1200, 0.1);
    // The first pass runs from 600, so 300 ms later it stands at 900.
    run(300);
    EXPECT_NEAR(channel->positionMs(), 900, 0.1);
    // After 500 ms in all, the first pass has used 400 and the second is 100 ms in, counted from
    // 600 and not from 0.
    run(200);
    EXPECT_NEAR(channel->positionMs(), 700, 0.1);
    // This brings the total to 1150 ms, 50 short of the end, so the two inner wraps must not have
    // reported a completion.
    run(650);
    EXPECT_TRUE(completions.empty());
    run(50);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(SoundFixture, AStoppedChannelKeepsItsPlaceAndResumesFromIt)
{
    const auto sound = tone("music", 2000);
    const auto channel = sound->play();
    listenForEnd(channel, "stopped");
    run(750);
    channel->stop();
    // A second stop must change nothing: the position holds and no completion follows.
    channel->stop();
    const double stoppedAt = channel->positionMs();
    EXPECT_NEAR(stoppedAt, 750, 0.1);
    run(3000);
    EXPECT_NEAR(channel->positionMs(), stoppedAt, 0.1);
    EXPECT_TRUE(completions.empty());

    // Resuming means a new channel started at the saved position. Of 2000 ms, 1250 are left, which
    // the two runs below use up exactly.
    const auto resumed = sound->play(stoppedAt);
    listenForEnd(resumed, "resumed");
    run(1000);
    EXPECT_NEAR(resumed->positionMs(), 1750, 0.1);
    run(250);
    EXPECT_EQ(completions, std::vector<std::string>{"resumed"});
}

TEST_F(SoundFixture, VolumeAndPanReachTheDevice)
{
    const auto sound = tone("bonus", 500);
    const auto channel = sound->play(0, 0, {0.3, -0.5});
    ASSERT_TRUE(channel);
    // The mixer hands out the device's ids, so the device can be asked about the channel it plays.
    const auto playing = [&] {
        // Returns the settings of the first id from 1 to 9 that the device knows, which is enough
        // here since a single channel plays.
        for (ChannelId id = 1; id < 10; ++id) {
            if (auto settings = device.channelSettings(id)) {
                return settings;
            }
        }
        // The type is spelled out because a lambda with a deduced return type needs the same type
        // from both returns.
        return std::optional<PlayRequest>{};
    };
    ASSERT_TRUE(playing());
    EXPECT_DOUBLE_EQ(playing()->volume, 0.3);
    EXPECT_DOUBLE_EQ(playing()->pan, -0.5);
    channel->setSoundTransform({0.8, 1});
    EXPECT_DOUBLE_EQ(playing()->volume, 0.8);
    EXPECT_DOUBLE_EQ(playing()->pan, 1);
    EXPECT_EQ(channel->soundTransform(), (SoundTransform{0.8, 1}));
}

TEST_F(SoundFixture, PlayingChannelsOutliveTheirCallersReferences)
{
    // Both the sound and the channel are temporaries that die with this statement, so something
    // other than the caller has to keep the playback going.
    tone("fanfare", 300)->play();
    EXPECT_EQ(mixer.playingCount(), 1u);
    run(400);
    EXPECT_EQ(mixer.playingCount(), 0u);
}

TEST_F(SoundFixture, AListenerMayStartTheNextSoundAtTheEnd)
{
    const auto sound = tone("step", 200);
    Ref<SoundChannel> next;
    const auto channel = sound->play();
    // This runs inside the mixer's update, so a channel is added while ended ones are being
    // reported. The new one must survive that pass and be the only one left playing.
    channel->listen(SoundEvents::SOUND_COMPLETE, nullptr, [&] { next = sound->play(); });
    run(250);
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->playing());
    EXPECT_EQ(mixer.playingCount(), 1u);
}

TEST_F(SoundFixture, AGroupStopsOnlyWhatItsSoundsStarted)
{
    auto module = std::make_unique<SoundGroup>(mixer);
    const auto bytes = testing_audio::toneOggMs(5000);
    const auto moduleSound = module->load("muza", bytes);
    const auto hostSound = group.load("chime", bytes);
    // With 9999 repeats of a 5000 ms tone, this channel cannot reach its end within the test; only
    // a stop can silence it.
    const auto music = moduleSound->play(0, 9999);
    moduleSound->play();
    const auto chime = hostSound->play();
    listenForEnd(music, "music");
    EXPECT_EQ(module->playingCount(), 2u);

    module->stopAll();
    EXPECT_FALSE(music->playing());
    EXPECT_TRUE(chime->playing());
    // Gives the group something live again, so that destroying it is tested apart from stopAll().
    moduleSound->play();
    module.reset();
    EXPECT_EQ(mixer.playingCount(), 1u);
    // The sound outlives its group through this reference, and playing it then yields null instead
    // of a channel.
    EXPECT_EQ(moduleSound->play(), nullptr);
    // Long enough for the chime to end. The list stays empty because the music was stopped, which
    // does not count as completing.
    run(10000);
    EXPECT_TRUE(completions.empty());
}

TEST_F(SoundFixture, CorruptBytesLoadNoSound)
{
    // A run of equal bytes cannot contain the "OggS" mark that opens each Ogg page.
    const std::vector<std::uint8_t> bytes(100, 1);
    std::string error;
    EXPECT_EQ(group.load("broken", bytes, &error), nullptr);
    EXPECT_NE(error.find("OGG"), std::string::npos);
}

}  // namespace
}  // namespace runtime
