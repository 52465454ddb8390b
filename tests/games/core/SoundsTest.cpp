/*
 * Checks the Sounds layer, which registers a game's sounds with the SoundManager and starts or
 * stops music and effects according to the game's sound switches. Music is a single playing that
 * resumes where it stopped, while effects may overlap. The harness mixer counts what is really
 * playing, which tells a second start from a repeated call.
 */
#include "games/core/Sounds.h"

#include <gtest/gtest.h>

#include "games/core/GameHarness.h"

namespace games {
namespace {

using testing::GameHarness;

struct SoundsFixture : ::testing::Test {
    GameHarness harness{testing::smallTable(), testing::moduleWithSounds()};
    SoundManager& manager = harness.game->soundManager();
    Sounds& sounds = harness.game->sounds();

    void SetUp() override { sounds.addSoundsToLibrary(); }
};

TEST_F(SoundsFixture, RegistersTheSixSoundsOnceEach)
{
    EXPECT_EQ(manager.names(),
              (std::vector<std::string>{"muza", "takeitem", "zamiana", "zamiana_no", "gwiazdka", "bonus"}));
    // The first is refused because the name muza is taken, the second because the library holds no
    // such sound.
    EXPECT_FALSE(manager.addLibrarySound("bonus", "muza"));
    EXPECT_FALSE(manager.addLibrarySound("nothing", "silence"));
    // A registered sound that has not yet played counts as paused.
    EXPECT_TRUE(manager.isSoundPaused("muza"));
}

TEST_F(SoundsFixture, MusicGoesOnWhereItStoppedAndStartingItWhilePlayingDoesNothing)
{
    sounds.playMusic();
    harness.advance(1500);
    // A restart would put the position back to 0, and a second playing would raise the mixer's
    // count to 2.
    sounds.playMusic();
    EXPECT_NEAR(manager.getSoundPosition("muza"), 1500, 1);
    EXPECT_EQ(harness.mixer.playingCount(), 1U);

    sounds.stopSounds();
    EXPECT_FALSE(manager.isPlaying("muza"));
    // Time passing while stopped must not move the position: 1500 before the stop and 1000 after
    // the resume give 2500.
    harness.advance(5000);
    sounds.playMusicIfOn();
    harness.advance(1000);
    EXPECT_NEAR(manager.getSoundPosition("muza"), 2500, 1);
    // Resumed partway, the music comes round to its beginning rather than to where it was resumed.
    harness.advance(2000);
    EXPECT_TRUE(manager.isPlaying("muza"));
    // The music lasts about 4000 ms, so 2500 + 2000 comes round to 500. Looping back to the resume
    // point at 1500 would give about 2000.
    EXPECT_NEAR(manager.getSoundPosition("muza"), 500, 20);

    harness.game->constants.IS_SOUND = false;
    sounds.stopMusic();
    sounds.playMusicIfOn();
    EXPECT_FALSE(manager.isPlaying("muza"));
}

TEST_F(SoundsFixture, EffectsOverlapAndKeepQuietWhenSwitchedOff)
{
    sounds.playEffect(Sounds::TAKE_ITEM);
    harness.advance(100);
    sounds.playEffect(Sounds::TAKE_ITEM);
    EXPECT_EQ(harness.mixer.playingCount(), 2U);
    // Long enough for both effects to end, so the count of 0 below also shows that the third was
    // never started.
    harness.advance(1000);
    harness.game->constants.IS_SFX = false;
    sounds.playEffect(Sounds::TAKE_ITEM);
    EXPECT_EQ(harness.mixer.playingCount(), 0U);
}

TEST_F(SoundsFixture, AStoppedSoundThatNeverPlayedStartsFromItsBeginning)
{
    manager.stopSound("muza");
    EXPECT_TRUE(manager.isSoundPaused("muza"));
    EXPECT_EQ(manager.getSoundPosition("muza"), 0);
    manager.playSound("muza", 1, 700);
    harness.advance(100);
    // The position kept by the stop, 0, wins over the 700 passed to playSound, which would have
    // led to 800.
    EXPECT_NEAR(manager.getSoundPosition("muza"), 100, 1);
}

TEST_F(SoundsFixture, RemovedSoundsAreForgottenAndTheGameStopsWhatPlaysWhenItGoes)
{
    sounds.playMusic();
    sounds.removeSounds();
    EXPECT_FALSE(manager.has("muza"));
    EXPECT_FALSE(manager.has("takeitem"));
    EXPECT_TRUE(manager.has("bonus"));
    manager.playSound("bonus");
    // The manager and sounds references are dead from here on; only the mixer, which belongs to
    // the harness, may still be asked.
    harness.game.reset();
    EXPECT_EQ(harness.mixer.playingCount(), 0U);
}

}  // namespace
}  // namespace games
