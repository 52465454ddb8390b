/*
 * Plays the story and arcade modes through their buttons and checks the screens, the states told
 * to the host and the saved record. Most tests write a record with a chosen step, restart on it
 * and tap from the menu to Continue; the step then ends by a posted event or by finding its items.
 * takeStates hands over the states since its last call, so the order of those calls decides what
 * each expectation covers. A fresh read through loadData shows what was saved, while gameInfo
 * shows the record in memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "ContinuedGame.h"
#include "games/fernhollow/StoryTable.h"
#include "games/minigames/MatchScene.h"
#include "games/minigames/TimeProgressBar.h"
#include "games/screens/BaseCutScene.h"
#include "runtime/modules/TestModule.h"

namespace games::fernhollow {
namespace {

using testing::Continued;
using testing::FernhollowGame;
using testing::States;

/// The packaged module with only the first `items` item entries left in room `room`'s layout.
std::shared_ptr<const runtime::ModuleFile> moduleWithShortRoom(int room, int items)
{
    // Every packaged file is copied into memory, so the shortened layout is the one difference
    // from the real module.
    const auto packaged = games::testing::packagedModule("fernhollow");
    runtime::ModuleContent content;
    for (const std::string& path : packaged->files()) {
        const auto bytes = packaged->read(path);
        content[path] = std::string(bytes->begin(), bytes->end());
    }
    std::string& layout = content.at(fmt::format("layouts/rooms/{}.xml", room));
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(layout.c_str()));
    int kept = 0;
    for (pugi::xml_node asset = document.child("data").first_child(); asset;) {
        // The sibling is fetched before a possible removal, because a removed node can no longer
        // lead to the next one.
        const pugi::xml_node next = asset.next_sibling();
        // The count goes up for item entries alone, since && skips kept++ for the others. With
        // `items` at 20, the first twenty see 0 to 19 and stay, and the twenty-first sees 20 and
        // is removed.
        if (std::string_view(asset.attribute("type").value()) == "it" && kept++ >= items) {
            document.child("data").remove_child(asset);
        }
        asset = next;
    }
    std::ostringstream text;
    document.save(text);
    // `layout` refers to the entry inside `content`, so this assignment must come before the
    // module is built from it.
    layout = text.str();
    return games::testing::moduleOf(content, "fernhollow");
}

TEST(FernhollowStory, AFirstStoryAsksNothingAndOpensWithTheOpeningDialog)
{
    FernhollowGame fern;
    EXPECT_EQ(fern.takeStates(), (States{"main_menu"}));
    ASSERT_TRUE(fern.tap("0"));
    ASSERT_TRUE(fern.tap("StoryMode")) << fern.shownNames();
    EXPECT_FALSE(fern.reachable("Continue"));
    auto* cut = dynamic_cast<BaseCutScene*>(fern.shown("BaseCutScene"));
    ASSERT_TRUE(cut && fern.reachable("onCutSceneClick")) << fern.shownNames();
    EXPECT_EQ(cut->currentDialog(), 0);
    EXPECT_FALSE(cut->shownLine().empty());
    // The dialog by itself is not reported to the host as play.
    EXPECT_TRUE(fern.takeStates().empty());
    // The first step, the landing in pictures, is started only at the dialog's end.
    fern.game().constants.HO_TYPE = HoType::ANAGRAM;
    int lines = 0;
    // ++lines is never zero here, so it just counts how often the condition is asked; the dialog's
    // end is decided by the click target going away.
    ASSERT_TRUE(fern.tapThroughDialog([&] { return ++lines && !fern.reachable("onCutSceneClick"); }));
    EXPECT_GT(lines, 2);
    // ANAGRAM was planted before the dialog, so IMAGES proves that the step was started by the
    // dialog's end and not earlier.
    EXPECT_EQ(fern.game().constants.HO_TYPE, HoType::IMAGES);
    EXPECT_EQ(fern.game().constants.CURRENT_SCENE_NUM, 0U);
}

TEST(FernhollowStory, AMemoryBoardThatItsRoomRefusesIsToldAndTheStepGoesBackToTheMenu)
{
    // The first card step deals thirty-five of the glade's items; this glade has twenty.
    constexpr std::uint32_t FIRST_CARDS = 11;
    // Ties the number 11 to the story table: if steps are added or moved, the test stops here and
    // not at a puzzling later line.
    ASSERT_EQ(storySteps()[FIRST_CARDS].kind, StepKind::CARD_MEMORY);
    const auto module = moduleWithShortRoom(3, 20);
    FernhollowGame first(std::nullopt, module);
    first.game().gameInfo.currentSceneNum = FIRST_CARDS;
    // The first game exists to write a save at the card step; the second opens on the same data
    // folder and the same shortened module.
    ASSERT_TRUE(first.game().save().saveData(first.game().gameInfo));
    FernhollowGame fern(first.dataFolder(), module);
    fern.takeStates();
    // Start-up states and log lines are dropped, so what is checked below comes from the taps.
    fern.logged.clear();
    ASSERT_TRUE(fern.tap("0"));
    ASSERT_TRUE(fern.tap("StoryMode"));
    ASSERT_TRUE(fern.tap("Continue")) << fern.shownNames();
    // The refused board leaves no scene behind, and the main menu's button can be tapped again.
    EXPECT_FALSE(fern.shown("StoryModeScene")) << fern.shownNames();
    EXPECT_TRUE(fern.reachable("0")) << fern.shownNames();
    EXPECT_EQ(fern.takeStates(), (States{"main_menu"}));
    EXPECT_NE(std::find(fern.logged.begin(), fern.logged.end(),
                        "The memory board MemoryOne cannot be played: room 3 holds 20 of the 35 items its cards need"),
              fern.logged.end());
    EXPECT_EQ(fern.game().gameInfo.currentSceneNum, FIRST_CARDS) << "the step is still to be played";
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
    // Four goals and a time of 140 identify the board as that of step 1; step 6 in the next test
    // has 150.
    EXPECT_EQ(board->goals().rows().size(), 4U);
    EXPECT_EQ(board->time()->fullTime(), 140);
    EXPECT_EQ(game().takeStates(), (States{"playing"}));

    // The posted event ends the step without playing it.
    post("StoryModeScene", CustomEvents::SCENE_FINISHED);
    EXPECT_EQ(game().takeStates(), (States{"level_end"}));
    EXPECT_EQ(game().adverts, 1);
    const auto saved = game().game().save().loadData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->currentSceneNum, 2U);
    // No match was made, so the points may stay at 120 but must not drop.
    EXPECT_GE(saved->scoreStoryMode, 120U);

    // A replay plays the same step again; its end keeps the record at the next step.
    ASSERT_TRUE(game().tap("play_again_score_btn")) << game().shownNames();
    ASSERT_TRUE(game().shown("StoryModeScene"));
    // The record already stands at 2, and finishing the replayed step 1 must not push it to 3.
    post("StoryModeScene", CustomEvents::SCENE_FINISHED);
    EXPECT_EQ(game().game().gameInfo.currentSceneNum, 2U);

    // Step 1 is followed by the second dialog.
    ASSERT_TRUE(game().tap("skip_score_btn"));
    auto* cut = dynamic_cast<BaseCutScene*>(game().shown("BaseCutScene"));
    ASSERT_TRUE(cut) << game().shownNames();
    // Dialogs count from 0, so 1 is the second.
    EXPECT_EQ(cut->currentDialog(), 1);
    EXPECT_FALSE(game().shown("StoryModeScene"));
    // Both states belong to the replay; the dialog after it adds none.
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
    // One report is for the first start and one for the retry; the time-up between them is not
    // told as a level end.
    EXPECT_EQ(game().takeStates(), (States{"playing", "playing"}));
    EXPECT_EQ(game().game().gameInfo.currentSceneNum, 6U);

    post("StoryModeScene", CustomEvents::TIME_END);
    ASSERT_TRUE(game().tap("TimeUpReturnToMenu"));
    EXPECT_EQ(game().takeStates(), (States{"main_menu"}));
    // One advert for each of the two time-ups, and none for the retry or the return to the menu.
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
    ASSERT_TRUE(game().tapThroughDialog("skip_score_btn"));
    EXPECT_EQ(game().takeStates(), (States{"playing", "level_end"}));
    // The closing step moves the record on like any other, from 28 to 29, before the summary is
    // left.
    EXPECT_EQ(game().game().save().loadData()->currentSceneNum, 29U);

    ASSERT_TRUE(game().tap("skip_score_btn"));
    // The end of the game is told when the summary is left, followed by the menu.
    EXPECT_EQ(game().takeStates(), (States{"game_end", "main_menu"}));
    ASSERT_TRUE(game().tap("0"));
    ASSERT_TRUE(game().tap("StoryMode"));
    ASSERT_TRUE(game().reachable("Continue"));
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
    // Read after the finds are counted and before the shop opens, so the later drop can only be
    // the price.
    const std::uint32_t earned = game().game().gameInfo.scoreStoryMode;
    ASSERT_TRUE(game().tap("shop_btn"));
    ASSERT_TRUE(game().tap("gorset 2")) << game().shownNames();
    ASSERT_TRUE(game().tap("NextLevel"));
    // A copy, taken once the shop is closed, to compare with what another game reads from disk.
    const GameInfo bought = game().game().gameInfo;
    ASSERT_LT(bought.scoreStoryMode, earned);
    ASSERT_FALSE(bought.currentLookVec.empty());

    // A second game on the same folder sees just what was saved, so look, purchases and remaining
    // points must all have reached the file.
    FernhollowGame again(first.dataFolder());
    EXPECT_EQ(again.game().gameInfo.currentLookVec, bought.currentLookVec);
    EXPECT_EQ(again.game().gameInfo.boughtItem, bought.boughtItem);
    EXPECT_EQ(again.game().gameInfo.scoreStoryMode, bought.scoreStoryMode);
    // Step 13 was finished before the shop was opened, so the record stands at 14.
    EXPECT_EQ(again.game().gameInfo.currentSceneNum, 14U);
}

TEST_F(Continued, AnyVariantOfTheFirstSceneDoneIsARunToContinueWithLongerTimes)
{
    restartWith([](GameInfo& record) {
        record.difficultLevel = DifficultLevel::EXPERT;
        record.isFinishedCasualNormal = true;
        record.currentSceneNum = 9;
        record.sceneInfo[0].isEnable = true;
        // A single variant, the fourth, is marked done, and that is enough for Continue to be
        // offered.
        record.sceneInfo[0].hoType[3] = 1;
        record.sceneInfo[0].score[3] = 640;
    });
    ASSERT_TRUE(game().tap("0"));
    ASSERT_TRUE(game().tap("ArcadeMode"));
    ASSERT_TRUE(game().tap("Continue")) << game().shownNames();
    EXPECT_EQ(game().takeStates(), (States{"level_select"}));
    EXPECT_EQ(game().game().constants.difficultLevel, DifficultLevel::EXPERT);
    // A continued expert run gets 50, while the new expert game further down gets 30.
    EXPECT_EQ(game().game().constants.GAME_TIME, 50);
    ASSERT_TRUE(game().tap("menu"));

    // A new game asks the difficulty again; expert stays open, and the story keeps its step.
    ASSERT_TRUE(game().tap("0"));
    ASSERT_TRUE(game().tap("ArcadeMode"));
    ASSERT_TRUE(game().tap("NewGame"));
    ASSERT_TRUE(game().tap("Expert")) << game().shownNames();
    EXPECT_EQ(game().game().constants.GAME_TIME, 30);
    const auto saved = game().game().save().loadData();
    // The new arcade game clears the scenes and their scores but leaves the story's step and the
    // finished flag in the same record.
    EXPECT_EQ(saved->sceneInfo[0].hoType[3], 0U);
    EXPECT_EQ(saved->getTotalScore(), 0U);
    EXPECT_EQ(saved->currentSceneNum, 9U);
    EXPECT_TRUE(saved->isFinishedCasualNormal);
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
    // All twelve items are really found here, so points are earned and the step ends by itself
    // with level_end.
    EXPECT_EQ(game().findEverything(), 12);
    EXPECT_EQ(game().takeStates(), (States{"playing", "level_end"}));
    const auto saved = game().game().save().loadData();
    EXPECT_EQ(saved->currentSceneNum, 14U);
    EXPECT_GT(saved->scoreStoryMode, 500U);

    // The shop opens over the summary, and closing it comes back to the summary with its three buttons.
    ASSERT_TRUE(game().tap("shop_btn"));
    ASSERT_TRUE(game().reachable("NextLevel")) << game().shownNames();
    ASSERT_TRUE(game().tap("NextLevel"));
    for (const char* button : {"skip_score_btn", "play_again_score_btn", "shop_btn"}) {
        EXPECT_TRUE(game().reachable(button)) << button << ": " << game().shownNames();
    }
    // The text must be the story's whole total, the 500 from before included, and not just this
    // room's points.
    EXPECT_TRUE(game().showsText(std::to_string(saved->scoreStoryMode)))
        << ::testing::PrintToString(game().shownTexts());
}

}  // namespace
}  // namespace games::fernhollow
