/*
 * Plays the whole game through its stage: the story, the endless levels, the shop and the arcade,
 * from the menu to the summaries. Most tests prepare a record in one load, continue it in a second
 * one on the same stores, and reach a screen by tapping names. Levels on a match board are ended
 * by posting the event on the scene, while rooms are really searched with findEverything. Results
 * are read in three places: the live record, the stored one, and the list of reported states,
 * which takeStates empties, so a comparison covers only what came since the last call.
 */
#include <gtest/gtest.h>

#include "FernhollowGame.h"
#include "games/core/CustomEvents.h"
#include "games/core/Game.h"
#include "games/minigames/MatchScene.h"
#include "games/minigames/TimeProgressBar.h"
#include "games/play/Round.h"
#include "games/screens/BaseCutScene.h"

namespace games::fernhollow {
namespace {

using testing::FernhollowGame;
using States = std::vector<std::string>;

/// A record made in one load and left in its stores, for the next load to continue.
class Continued : public ::testing::Test {
protected:
    /// Saves `change` of a fresh record, then loads the game again on the same stores.
    void restartWith(const std::function<void(GameInfo&)>& change)
    {
        // Edits the live record of the first load in place, so whatever `change` leaves alone
        // keeps its fresh value.
        change(first.game().gameInfo);
        // When saving fails, ASSERT_TRUE leaves this function here, so no second load is made on
        // stores that were not written.
        ASSERT_TRUE(first.game().save().saveData(first.game().gameInfo));
        second.emplace(first.dataFolder());
        // Drops the main_menu state that the load itself reports, so that a test compares only
        // what its own taps bring about.
        second->takeStates();
    }

    // Needs restartWith to have run before, because until then `second` is empty and there is
    // nothing to refer to.
    FernhollowGame& game() { return *second; }

    /// The scene that a scene-owned end or time-up comes from: the topmost object of that name.
    void post(const std::string& scene, std::string_view word)
    {
        runtime::DisplayObject* shown = game().shown(scene);
        ASSERT_TRUE(shown) << game().shownNames();
        // The scene is passed twice because a level posts its end on itself. The pause after it
        // gives the game frames in which to answer before the test looks.
        postObject(*shown, word, *shown);
        game().advance(100);
    }

    // The order of these two members matters: they are destroyed in reverse, so the second load is
    // unloaded before the first, whose data folder it uses.
    FernhollowGame first;
    std::optional<FernhollowGame> second;
};

TEST(FernhollowStory, AFirstStoryAsksNothingAndOpensWithTheOpeningDialog)
{
    FernhollowGame fern;
    EXPECT_EQ(fern.takeStates(), (States{"main_menu"}));
    ASSERT_TRUE(fern.tap("0"));
    ASSERT_TRUE(fern.tap("StoryMode")) << fern.shownNames();
    EXPECT_FALSE(fern.reachable("Continue"));
    // A dynamic_cast of a null pointer gives null, so the check below catches both a scene that is
    // not shown and one of another class.
    auto* cut = dynamic_cast<BaseCutScene*>(fern.shown("BaseCutScene"));
    ASSERT_TRUE(cut && fern.reachable("onCutSceneClick")) << fern.shownNames();
    EXPECT_EQ(cut->currentDialog(), 0);
    EXPECT_FALSE(cut->shownLine().empty());
    EXPECT_TRUE(fern.takeStates().empty());
    // The first step, the landing in pictures, is started only at the dialog's end.
    fern.game().constants.HO_TYPE = HoType::ANAGRAM;
    int lines = 0;
    // The callback counts how often it is asked: once before each tap, once when it ends the loop,
    // and once more for the return value. A single tap therefore gives 3 and no tap gives 2, so a
    // count above 2 proves that the dialog was tapped on.
    ASSERT_TRUE(fern.tapThroughDialog([&] { return ++lines && !fern.reachable("onCutSceneClick"); }));
    EXPECT_GT(lines, 2);
    // ANAGRAM was planted before the taps, so finding IMAGES here shows that the start of the step
    // has written the mode.
    EXPECT_EQ(fern.game().constants.HO_TYPE, HoType::IMAGES);
    EXPECT_EQ(fern.game().constants.CURRENT_SCENE_NUM, 0U);
}

TEST_F(Continued, AStoryStepEndIsSavedAndItsSummaryLeadsThroughItsDialog)
{
    restartWith([](GameInfo& record) {
        record.currentSceneNum = 1;
        record.scoreStoryMode = 120;
    });
    ASSERT_TRUE(game().tap("0"));
    ASSERT_TRUE(game().tap("StoryMode"));
    ASSERT_TRUE(game().tap("Continue")) << game().shownNames();
    auto* board = dynamic_cast<MatchScene*>(game().shown("StoryModeScene"));
    ASSERT_TRUE(board) << game().shownNames();
    EXPECT_EQ(board->goals().rows().size(), 4U);
    EXPECT_EQ(board->time()->fullTime(), 140);
    EXPECT_EQ(game().takeStates(), (States{"playing"}));

    post("StoryModeScene", CustomEvents::SCENE_FINISHED);
    EXPECT_EQ(game().takeStates(), (States{"level_end"}));
    EXPECT_EQ(game().adverts, 1);
    // Reads the stores and not the live record, so the step and the points must have been saved at
    // the level's end, before any button of the summary is tapped.
    const auto saved = game().game().save().loadData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->currentSceneNum, 2U);
    // The board was ended without a move, so it may have earned nothing; the 120 points from
    // before must not be lost.
    EXPECT_GE(saved->scoreStoryMode, 120U);

    // A replay plays the same step again; its end keeps the record at the next step.
    ASSERT_TRUE(game().tap("play_again_score_btn")) << game().shownNames();
    ASSERT_TRUE(game().shown("StoryModeScene"));
    post("StoryModeScene", CustomEvents::SCENE_FINISHED);
    // The step moves from 1 to 2 at the first end only; a replay that counted again would give 3
    // and skip a step of the story.
    EXPECT_EQ(game().game().gameInfo.currentSceneNum, 2U);

    // Step 1 is followed by the second dialog.
    ASSERT_TRUE(game().tap("skip_score_btn"));
    auto* cut = dynamic_cast<BaseCutScene*>(game().shown("BaseCutScene"));
    ASSERT_TRUE(cut) << game().shownNames();
    EXPECT_EQ(cut->currentDialog(), 1);
    EXPECT_FALSE(game().shown("StoryModeScene"));
    // These two come from the replay, since the states of the first play were taken above. The
    // dialog that follows adds none.
    EXPECT_EQ(game().takeStates(), (States{"playing", "level_end"}));
}

TEST_F(Continued, ATimeUpAsksForAnAdvertAndOffersTheSameStepAgain)
{
    restartWith([](GameInfo& record) { record.currentSceneNum = 6; });
    ASSERT_TRUE(game().tap("0"));
    ASSERT_TRUE(game().tap("StoryMode"));
    ASSERT_TRUE(game().tap("Continue"));
    ASSERT_TRUE(game().shown("StoryModeScene")) << game().shownNames();
    post("StoryModeScene", CustomEvents::TIME_END);
    EXPECT_EQ(game().adverts, 1);
    ASSERT_TRUE(game().tap("PlayAgain")) << game().shownNames();
    auto* board = dynamic_cast<MatchScene*>(game().shown("StoryModeScene"));
    ASSERT_TRUE(board);
    EXPECT_EQ(board->time()->fullTime(), 150);
    // Two plays and no level_end between them: running out of time is not reported as an end of
    // the level, and the record stays at step 6.
    EXPECT_EQ(game().takeStates(), (States{"playing", "playing"}));
    EXPECT_EQ(game().game().gameInfo.currentSceneNum, 6U);

    post("StoryModeScene", CustomEvents::TIME_END);
    ASSERT_TRUE(game().tap("TimeUpReturnToMenu"));
    EXPECT_EQ(game().takeStates(), (States{"main_menu"}));
    // One advert for each of the two time-ups, whether the player tries again or goes back to the
    // menu.
    EXPECT_EQ(game().adverts, 2);
}

TEST_F(Continued, TheClosingDialogEndsTheStoryAndTheNextStoryBeginsAgainWithItsPoints)
{
    restartWith([](GameInfo& record) {
        record.currentSceneNum = 28;
        record.scoreStoryMode = 900;
    });
    ASSERT_TRUE(game().tap("0"));
    ASSERT_TRUE(game().tap("StoryMode"));
    ASSERT_TRUE(game().tap("Continue"));
    ASSERT_TRUE(game().shown("LastScene")) << game().shownNames();
    // Taps until the summary's button is shown, and fails if that takes more than the helper's
    // limit of taps.
    ASSERT_TRUE(game().tapThroughDialog("skip_score_btn"));
    EXPECT_EQ(game().takeStates(), (States{"playing", "level_end"}));
    // One past the closing dialog's own 28, so a finished story can be told from one that still
    // has the dialog ahead.
    EXPECT_EQ(game().game().save().loadData()->currentSceneNum, 29U);

    ASSERT_TRUE(game().tap("skip_score_btn"));
    EXPECT_EQ(game().takeStates(), (States{"game_end", "main_menu"}));
    ASSERT_TRUE(game().tap("0"));
    ASSERT_TRUE(game().tap("StoryMode"));
    // A finished story still counts as one to continue, so the choice is offered here instead of
    // the opening dialog.
    ASSERT_TRUE(game().reachable("Continue"));
}

TEST_F(Continued, EndlessLevelsGrowAndAWinIsKept)
{
    restartWith([](GameInfo& record) { record.matchThreeCount = 3; });
    ASSERT_TRUE(game().tap("0"));
    ASSERT_TRUE(game().tap("MatchThreeMode"));
    ASSERT_TRUE(game().tap("Continue")) << game().shownNames();
    auto* board = dynamic_cast<MatchScene*>(game().shown("MatchModeScene"));
    ASSERT_TRUE(board) << game().shownNames();
    // The stored count of 3 gives 5 * (3 + 1) = 20 for the first goal; after the win the count is
    // 4 and the goal 25.
    EXPECT_EQ(board->goals().rows().front().target, 20);
    EXPECT_EQ(board->time()->fullTime(), 85);

    post("MatchModeScene", CustomEvents::SCENE_FINISHED);
    // The new count is already in the stores while the summary is shown, so quitting there does
    // not lose the win.
    EXPECT_EQ(game().game().save().loadData()->matchThreeCount, 4U);
    EXPECT_EQ(game().adverts, 1);
    ASSERT_TRUE(game().tap("onPlay")) << game().shownNames();
    board = dynamic_cast<MatchScene*>(game().shown("MatchModeScene"));
    ASSERT_TRUE(board);
    EXPECT_EQ(board->goals().rows().front().target, 25);
    EXPECT_EQ(game().takeStates(), (States{"playing", "level_end", "playing"}));

    // The board's own menu button leads back to the menu.
    ASSERT_TRUE(game().tap("onMenu")) << game().shownNames();
    EXPECT_EQ(game().takeStates(), (States{"main_menu"}));
}

TEST_F(Continued, WhatTheShopSoldIsWornAndPaidForAfterARestart)
{
    restartWith([](GameInfo& record) {
        record.currentSceneNum = 13;
        record.scoreStoryMode = 5000;
    });
    ASSERT_TRUE(game().tap("0"));
    ASSERT_TRUE(game().tap("StoryMode"));
    ASSERT_TRUE(game().tap("Continue"));
    ASSERT_EQ(game().findEverything(), 12);
    // Taken after the room's finds have been added and before the purchase, so the comparison
    // below sees the price alone.
    const std::uint32_t earned = game().game().gameInfo.scoreStoryMode;
    ASSERT_TRUE(game().tap("shop_btn"));
    ASSERT_TRUE(game().tap("gorset 2")) << game().shownNames();
    ASSERT_TRUE(game().tap("NextLevel"));
    // A copy and not a reference, to have fixed values for comparing with the next load.
    const GameInfo bought = game().game().gameInfo;
    ASSERT_LT(bought.scoreStoryMode, earned);
    ASSERT_FALSE(bought.currentLookVec.empty());

    // A third load on the same folder. The test never saves after the purchase, so equal values
    // mean that the game itself stored the look, the item and the points left.
    FernhollowGame again(first.dataFolder());
    EXPECT_EQ(again.game().gameInfo.currentLookVec, bought.currentLookVec);
    EXPECT_EQ(again.game().gameInfo.boughtItem, bought.boughtItem);
    EXPECT_EQ(again.game().gameInfo.scoreStoryMode, bought.scoreStoryMode);
    EXPECT_EQ(again.game().gameInfo.currentSceneNum, 14U);
}

TEST_F(Continued, TheHostsPauseStillsTheBoardsClockAndItsMusicUntilItResumes)
{
    restartWith([](GameInfo& record) { record.matchThreeCount = 1; });
    ASSERT_TRUE(game().tap("0"));
    ASSERT_TRUE(game().tap("MatchThreeMode"));
    ASSERT_TRUE(game().tap("Continue"));
    auto* board = dynamic_cast<MatchScene*>(game().shown("MatchModeScene"));
    ASSERT_TRUE(board) << game().shownNames();
    game().advance(3000);
    // The reading just before the pause; the clock has to show the same number after 20 paused
    // seconds.
    const int running = board->time()->currentTime();
    EXPECT_LT(running, 60);
    game().hostSays(bridge::Messages::GAME_PAUSING);
    EXPECT_FALSE(game().game().soundManager().isPlaying("muza"));
    game().advance(20000);
    EXPECT_EQ(board->time()->currentTime(), running);
    game().hostSays(bridge::Messages::GAME_RESUMED);
    EXPECT_TRUE(game().game().soundManager().isPlaying("muza"));
    game().advance(5000);
    // Of the 5 seconds since the resume at least 4 must be gone, with one left for rounding.
    EXPECT_LT(board->time()->currentTime(), running - 3);
}

TEST_F(Continued, ANewEndlessGameStartsAtTheFirstLevelAndKeepsItAtOnce)
{
    restartWith([](GameInfo& record) { record.matchThreeCount = 7; });
    ASSERT_TRUE(game().tap("0"));
    ASSERT_TRUE(game().tap("MatchThreeMode"));
    ASSERT_TRUE(game().tap("NewGame"));
    auto* board = dynamic_cast<MatchScene*>(game().shown("MatchModeScene"));
    ASSERT_TRUE(board) << game().shownNames();
    EXPECT_EQ(board->goals().rows().size(), 5U);
    EXPECT_EQ(board->goals().rows().front().target, 5);
    EXPECT_EQ(board->time()->fullTime(), 60);
    // The count of 7 is replaced in the stores as soon as the new game starts, before a level is
    // won.
    EXPECT_EQ(game().game().save().loadData()->matchThreeCount, 0U);
}

TEST(FernhollowArcade, AFreshRunAsksTheDifficultyWithExpertClosedAndOpensTheMap)
{
    FernhollowGame fern;
    fern.takeStates();
    ASSERT_TRUE(fern.tap("0"));
    ASSERT_TRUE(fern.tap("ArcadeMode"));
    EXPECT_FALSE(fern.reachable("Continue"));
    ASSERT_TRUE(fern.reachable("Casual")) << fern.shownNames();
    // The chooser is known to be open from the check on Casual, so a tap that fails here means
    // that Expert is closed and not that the screen is missing.
    EXPECT_FALSE(fern.tap("Expert"));
    ASSERT_TRUE(fern.tap("Normal"));
    EXPECT_EQ(fern.takeStates(), (States{"level_select"}));
    EXPECT_EQ(fern.game().constants.GAME_TIME, 60);
    const auto saved = fern.game().save().loadData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->difficultLevel, DifficultLevel::NORMAL);
    // The run is saved as soon as the difficulty is picked, with the first scene open and the
    // second still closed.
    EXPECT_TRUE(saved->sceneInfo[0].isEnable);
    EXPECT_FALSE(saved->sceneInfo[1].isEnable);

    // Only the open scene is on the map; it opens the chooser of its four variants.
    EXPECT_FALSE(fern.reachable("ho2"));
    ASSERT_TRUE(fern.tap("ho1"));
    ASSERT_TRUE(fern.reachable("ByAnagram")) << fern.shownNames();
    ASSERT_TRUE(fern.tap("ReturnToMap"));
    EXPECT_FALSE(fern.reachable("ByAnagram"));
    ASSERT_TRUE(fern.tap("menu"));
    EXPECT_EQ(fern.takeStates(), (States{"main_menu"}));
}

TEST_F(Continued, AnyVariantOfTheFirstSceneDoneIsARunToContinueWithLongerTimes)
{
    restartWith([](GameInfo& record) {
        record.difficultLevel = DifficultLevel::EXPERT;
        record.isFinishedCasualNormal = true;
        record.currentSceneNum = 9;
        record.sceneInfo[0].isEnable = true;
        // Only the anagram in slot 3 is done, and the pictures in slot 0 are not, so Continue must
        // not depend on the first slot.
        record.sceneInfo[0].hoType[3] = 1;
        record.sceneInfo[0].score[3] = 640;
    });
    ASSERT_TRUE(game().tap("0"));
    ASSERT_TRUE(game().tap("ArcadeMode"));
    ASSERT_TRUE(game().tap("Continue")) << game().shownNames();
    EXPECT_EQ(game().takeStates(), (States{"level_select"}));
    EXPECT_EQ(game().game().constants.difficultLevel, DifficultLevel::EXPERT);
    // A continued expert run has 50 seconds, against the 30 of the new game below.
    EXPECT_EQ(game().game().constants.GAME_TIME, 50);
    ASSERT_TRUE(game().tap("menu"));

    // A new game asks the difficulty again; expert stays open, and the story keeps its step.
    ASSERT_TRUE(game().tap("0"));
    ASSERT_TRUE(game().tap("ArcadeMode"));
    ASSERT_TRUE(game().tap("NewGame"));
    ASSERT_TRUE(game().tap("Expert")) << game().shownNames();
    EXPECT_EQ(game().game().constants.GAME_TIME, 30);
    const auto saved = game().game().save().loadData();
    // The new game clears the arcade results but shares its record with the story, so step 9 and
    // the unlocked expert mode must outlast the reset.
    EXPECT_EQ(saved->sceneInfo[0].hoType[3], 0U);
    EXPECT_EQ(saved->getTotalScore(), 0U);
    EXPECT_EQ(saved->currentSceneNum, 9U);
    EXPECT_TRUE(saved->isFinishedCasualNormal);
}

TEST_F(Continued, AnArcadeSceneIsPlayedInItsVariantAndScoredWithItsTimeIntoTheRecord)
{
    restartWith([](GameInfo& record) {
        record.difficultLevel = DifficultLevel::NORMAL;
        // The pictures of the first seven scenes are done, which opens the eighth's in the chooser.
        for (std::size_t scene = 0; scene <= 7; ++scene) {
            record.sceneInfo[scene].isEnable = true;
            record.sceneInfo[scene].hoType[0] = scene < 7 ? 1 : 0;
        }
        record.sceneInfo[0].hoType[1] = 1;
        // 10 points short of the normal gate at 2400, so the room played below has to carry the
        // total over it. The loop has opened the fifth scene already, and a total below the gate
        // would close it again.
        record.sceneInfo[0].score[1] = 2390;
    });
    ASSERT_TRUE(game().tap("0"));
    ASSERT_TRUE(game().tap("ArcadeMode"));
    ASSERT_TRUE(game().tap("Continue"));
    ASSERT_TRUE(game().tap("ho8")) << game().shownNames();
    ASSERT_TRUE(game().tap("ByPicture"));
    // The eighth scene plays its pictures in negative, for seventy seconds in a continued normal run.
    EXPECT_EQ(game().game().constants.HO_TYPE, HoType::NEGATIVE);
    EXPECT_EQ(game().game().constants.GAME_TIME, 70);
    EXPECT_EQ(game().game().constants.extras, "GHOST");
    EXPECT_EQ(game().findEverything(), 12);
    EXPECT_EQ(game().takeStates(), (States{"level_select", "playing", "level_end"}));
    EXPECT_EQ(game().adverts, 1);

    const auto saved = game().game().save().loadData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->sceneInfo[7].hoType[0], 1U);
    EXPECT_TRUE(saved->sceneInfo[8].isEnable);
    // The countdown stands where the last find left it, and its seconds are worth two points each.
    auto* round = dynamic_cast<Round*>(game().game().root().childAt(0));
    ASSERT_TRUE(round);
    EXPECT_GT(round->secondsLeft(), 0);
    // The room's seconds left are the very number that is turned into points, so the countdown
    // must have stopped at the last find.
    EXPECT_EQ(game().game().constants.TIME_TO_POINTS, round->secondsLeft());
    // Strictly more than the time bonus, so the finds themselves must have scored as well.
    EXPECT_GT(saved->sceneInfo[7].score[0], static_cast<std::uint32_t>(2 * round->secondsLeft()));
    // Whatever the finds and the time made, the total has passed the first gate.
    EXPECT_TRUE(saved->sceneInfo[4].isEnable);
    EXPECT_TRUE(game().game().constants.extras.empty());

    ASSERT_TRUE(game().tap("skip_score_btn")) << game().shownNames();
    EXPECT_EQ(game().takeStates(), (States{"level_select"}));
    EXPECT_TRUE(game().showsText("Well done! next level available!")) << ::testing::PrintToString(game().shownTexts());
}

TEST_F(Continued, ThePanelsMapHoldsTheCountdownUntilTheSameSceneIsPickedAndAnotherPickEndsIt)
{
    restartWith([](GameInfo& record) {
        record.difficultLevel = DifficultLevel::NORMAL;
        for (std::size_t scene = 0; scene <= 7; ++scene) {
            record.sceneInfo[scene].isEnable = true;
            // Slot 2 holds the words: done in the first seven scenes and still to do in the
            // eighth, which is picked below.
            record.sceneInfo[scene].hoType[2] = scene < 7 ? 1 : 0;
        }
    });
    ASSERT_TRUE(game().tap("0"));
    ASSERT_TRUE(game().tap("ArcadeMode"));
    ASSERT_TRUE(game().tap("Continue"));
    ASSERT_TRUE(game().tap("ho8"));
    ASSERT_TRUE(game().tap("ByWord"));
    auto* shown = dynamic_cast<Round*>(game().game().root().childAt(0));
    ASSERT_TRUE(shown);
    // Held here, so that it can be asked after the controller lets it go.
    const runtime::Ref<Round> round = shown->self<Round>();
    game().advance(4000);
    ASSERT_TRUE(game().tap("map_btn")) << game().shownNames();
    // Read once the map is open; after 10 more seconds the same number must stand.
    const int held = round->secondsLeft();
    game().advance(10000);
    EXPECT_EQ(round->secondsLeft(), held);
    ASSERT_TRUE(game().tap("ho8"));
    EXPECT_FALSE(game().reachable("ByWord")) << "the scene in play comes back without the chooser";
    game().advance(3000);
    // 3 seconds of play must take at least 2 off, which shows that the same countdown goes on and
    // does not start afresh.
    EXPECT_LT(round->secondsLeft(), held - 1);

    ASSERT_TRUE(game().tap("map_btn"));
    ASSERT_TRUE(game().tap("ho1"));
    EXPECT_TRUE(game().reachable("ByWord"));
    // Picking another scene ends the held room at once, even before a variant is chosen. The Ref
    // taken above keeps the object, so it can still be asked.
    EXPECT_TRUE(round->destroyed());
    // Opening the map reports level_select both times, but going back to the held scene reports no
    // second playing.
    EXPECT_EQ(game().takeStates(), (States{"level_select", "playing", "level_select", "level_select"}));
}

TEST_F(Continued, AStoryRoomsFindsJoinTheStorysPointsWhichTheShopOverTheSummaryShows)
{
    restartWith([](GameInfo& record) {
        record.currentSceneNum = 13;
        record.scoreStoryMode = 500;
    });
    ASSERT_TRUE(game().tap("0"));
    ASSERT_TRUE(game().tap("StoryMode"));
    ASSERT_TRUE(game().tap("Continue"));
    EXPECT_EQ(game().game().constants.HO_TYPE, HoType::NEGATIVE);
    EXPECT_EQ(game().findEverything(), 12);
    EXPECT_EQ(game().takeStates(), (States{"playing", "level_end"}));
    const auto saved = game().game().save().loadData();
    EXPECT_EQ(saved->currentSceneNum, 14U);
    // The finds are added to the 500 points brought along, and the sum is stored together with the
    // step after 13.
    EXPECT_GT(saved->scoreStoryMode, 500U);

    // The shop opens over the summary, and closing it comes back to the summary with its three buttons.
    ASSERT_TRUE(game().tap("shop_btn"));
    // Inside the shop, NextLevel is the button that closes it; the story does not move on.
    ASSERT_TRUE(game().reachable("NextLevel")) << game().shownNames();
    ASSERT_TRUE(game().tap("NextLevel"));
    for (const char* button : {"skip_score_btn", "play_again_score_btn", "shop_btn"}) {
        EXPECT_TRUE(game().reachable(button)) << button << ": " << game().shownNames();
    }
    // Nothing was bought, so the stored sum still holds. showsText compares whole texts, so the
    // number has to stand in a field of its own.
    EXPECT_TRUE(game().showsText(std::to_string(saved->scoreStoryMode)))
        << ::testing::PrintToString(game().shownTexts());
}

}  // namespace
}  // namespace games::fernhollow
