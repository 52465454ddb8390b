/*
 * Drives the SoundManager of a harness game through its registry, volumes and pause marks. Sounds
 * are registered by name first, from the library or from a file of the module, and all later calls
 * go by that name. Time moves only through the harness, so positions and fades can be checked at
 * exact moments.
 */
#include "games/core/SoundManager.h"

#include <gtest/gtest.h>

#include "games/core/GameHarness.h"
#include "games/core/Sounds.h"

namespace games {
namespace {

using testing::GameHarness;

/// The game's six sounds, and a further OGG file of the module outside its sound library.
runtime::ModuleContent moduleWithAFile()
{
    runtime::ModuleContent content = testing::moduleWithSounds();
    const auto bytes = testing_audio::toneOggMs(1500);
    // Built from a range of iterators, since the bytes of an OGG file include zeros that would end
    // a C string.
    content["voices/greeting.ogg"] = std::string(bytes.begin(), bytes.end());
    content["voices/broken.ogg"] = "not a sound";
    return content;
}

struct SoundManagerFixture : ::testing::Test {
    // Members are initialised in the order they are declared, so the harness has to stand before
    // the reference taken from its game.
    GameHarness harness{testing::smallTable(), moduleWithAFile()};
    SoundManager& manager = harness.game->soundManager();

    void SetUp() override { harness.game->sounds().addSoundsToLibrary(); }
};

TEST_F(SoundManagerFixture, SoundsOfTheModulesFilesJoinTheRegistryAndAnswerForThemselves)
{
    EXPECT_TRUE(manager.addExternalSound("voices/greeting.ogg", "greeting"));
    struct Case {
        const char* path;
        const char* name;
    };
    // Four reasons for refusal: a name already taken, a path with no file, a file that does not
    // decode, and a path that climbs out with "..".
    for (const Case refused : {Case{"voices/greeting.ogg", "muza"}, Case{"voices/missing.ogg", "missing"},
                               Case{"voices/broken.ogg", "broken"}, Case{"../voices/greeting.ogg", "outside"}}) {
        EXPECT_FALSE(manager.addExternalSound(refused.path, refused.name)) << refused.path << " as " << refused.name;
    }
    // The six library sounds and the greeting; a refused sound must leave no entry behind.
    ASSERT_EQ(manager.sounds().size(), 7U);
    EXPECT_EQ(manager.sounds().back().name, "greeting");
    EXPECT_EQ(manager.getSoundObject("greeting"), manager.sounds().back().sound);
    EXPECT_NEAR(manager.getSoundDuration("greeting"), 1500, 5);
    EXPECT_NEAR(manager.getSoundDuration("muza"), 4000, 5);
    // Unknown names are answered with null and 0, so callers need not check first.
    EXPECT_EQ(manager.getSoundObject("nothing"), nullptr);
    EXPECT_EQ(manager.getSoundDuration("nothing"), 0);
    EXPECT_EQ(manager.toString(), "SoundManager");

    manager.playSound("greeting", 0.5);
    harness.advance(500);
    EXPECT_TRUE(manager.isPlaying("greeting"));
    EXPECT_NEAR(manager.getSoundPosition("greeting"), 500, 1);
}

TEST_F(SoundManagerFixture, VolumeChangesReachTheLastPlayingOnlyAndFadesEndOnTheirTarget)
{
    EXPECT_EQ(manager.getSoundVolume("muza"), SoundManager::FULL_VOLUME) << "a sound that never played";
    // Setting and fading act on a playing that exists. With none, they are dropped, and the 0.3
    // given to playSound below stands.
    manager.setSoundVolume("muza", 0.2);
    manager.fadeSound("muza");
    manager.playSound("muza", 0.3, 0, 9);
    manager.playSound("takeitem", 0.5, 0, 9);
    EXPECT_EQ(manager.getSoundVolume("muza"), 0.3) << "nothing was kept for a playing still to come";

    manager.setSoundVolume("muza", 0.8);
    EXPECT_EQ(manager.getSoundVolume("muza"), 0.8);
    // Muting sets the current volume to 0 but keeps the one given to playSound. Unmuting therefore
    // returns muza to 0.3 and not to the 0.8 set in between.
    manager.muteAllSounds();
    EXPECT_EQ(manager.getSoundVolume("muza"), 0);
    EXPECT_EQ(manager.getSoundVolume("takeitem"), 0);
    manager.unmuteAllSounds();
    EXPECT_EQ(manager.getSoundVolume("muza"), 0.3) << "back to what it was played with, not what was set since";
    EXPECT_EQ(manager.getSoundVolume("takeitem"), 0.5);

    // The target is 0 and the length one second. After 500 ms the volume lies between 0 and 0.3;
    // after 1100 ms the fade is over and must rest exactly on 0.
    manager.fadeSound("muza", 0, 1);
    harness.advance(500);
    const double midway = manager.getSoundVolume("muza");
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 0.3);
    harness.advance(600);
    EXPECT_EQ(manager.getSoundVolume("muza"), 0);
    EXPECT_EQ(manager.getSoundVolume("takeitem"), 0.5);
    EXPECT_TRUE(manager.isPlaying("muza")) << "a fade to silence does not stop the sound";

    // The faded 0 must not carry over into a new playing.
    manager.stopSound("muza");
    manager.playSound("muza", 0.3);
    EXPECT_EQ(manager.getSoundVolume("muza"), 0.3) << "the next playing takes the volume it is played with";
}

TEST_F(SoundManagerFixture, PausingEverySoundMarksOnlyThosePlayingForTheirReturn)
{
    manager.playSound("muza", 0.3, 0, 9);
    // Only sounds playing at this moment are marked, so takeitem, which never started, stays
    // unmarked.
    manager.pauseAllSounds();
    EXPECT_TRUE(manager.isSoundPausedByAll("muza"));
    EXPECT_FALSE(manager.isSoundPausedByAll("takeitem"));
    EXPECT_FALSE(manager.isPlaying("muza"));

    manager.stopAllSounds(false);
    EXPECT_TRUE(manager.isSoundPausedByAll("muza")) << "stopping everything keeps the marks it did not make";

    // With true, only the marked sounds return, and the mark is cleared as they do; otherwise a
    // later call could start them again.
    manager.playAllSounds(true);
    EXPECT_TRUE(manager.isPlaying("muza"));
    EXPECT_FALSE(manager.isPlaying("takeitem"));
    EXPECT_FALSE(manager.isSoundPausedByAll("muza"));
    EXPECT_FALSE(manager.isSoundPausedByAll("nothing"));
}

}  // namespace
}  // namespace games
