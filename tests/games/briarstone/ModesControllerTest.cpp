/*
 * Plays the memory, numbers and match modes in the test town, and checks the draw of a board order
 * on its own. A mode is entered by a menu click or by a controller change on the bus, and time is
 * then advanced by hand. Wins are posted as events, while timeouts are either posted or waited
 * for. The results are read from the controller, the record, the store and the reported states.
 */
#include <algorithm>
#include <numeric>
#include <string>

#include <gtest/gtest.h>

#include "TownHarness.h"
#include "games/briarstone/BoardOrder.h"
#include "games/briarstone/MatchModeController.h"
#include "games/briarstone/MemoryModeController.h"
#include "games/briarstone/NumbersModeController.h"
#include "games/core/Game.h"
#include "games/flow/GuiController.h"
#include "games/minigames/MatchScene.h"
#include "games/minigames/MemoryGame.h"
#include "games/minigames/NumberScene.h"
#include "games/minigames/TimeProgressBar.h"
#include "games/screens/TutorialPopup.h"
#include "runtime/time/Random.h"

namespace games::briarstone {
namespace {

// Counts by type among the root's direct children, so a second copy added by a replay would show.
int tutorialsOn(testing::Town& town)
{
    int count = 0;
    runtime::Container& root = town.game().root();
    for (int index = 0; index < root.numChildren(); ++index) {
        count += dynamic_cast<TutorialMatchNum*>(root.childAt(index)) != nullptr ? 1 : 0;
    }
    return count;
}

TEST(BoardOrder, PlaysEveryBoardOnceInAnOrderOfTheSeed)
{
    runtime::Random first(3);
    runtime::Random second(4);
    const auto order = drawBoardOrder(first, 14);
    auto sorted = order;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::size_t> all(14);
    std::iota(all.begin(), all.end(), 0);
    // Sorted, the draw must equal 0 to 13, with nothing left out and nothing repeated.
    EXPECT_EQ(sorted, all);
    // Holds for these two fixed seeds; two seeds in general could draw the same order by chance.
    EXPECT_NE(order, drawBoardOrder(second, 14));
}

TEST(MemoryController, PlaysTheFourteenBoardsAtNormalAndGivesTheArcadeItsDifficultyBack)
{
    testing::Town town;
    GameInfo& record = town.game().gameInfo;
    // Expert is set beforehand so that both the switch to normal and the return at the end can be
    // seen.
    record.difficultLevel = DifficultLevel::EXPERT;
    town.click("MemoryMode");
    auto* memory = town.as<MemoryModeController>();
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(town.game().constants.GAME_TIME, 180);
    EXPECT_EQ(record.difficultLevel, DifficultLevel::NORMAL);

    std::vector<std::size_t> played = memory->order();
    std::sort(played.begin(), played.end());
    // On a sorted list `unique` returns the end only when no value repeats.
    EXPECT_EQ(std::unique(played.begin(), played.end()), played.end());
    EXPECT_EQ(played.size(), 14U);

    // Each win brings a pop-up that onNext must close before the following board is looked for.
    // The fourteenth onNext leads back to the menu.
    for (int board = 0; board < 14; ++board) {
        auto* shown = dynamic_cast<MemoryGame*>(memory->currentScene());
        ASSERT_NE(shown, nullptr) << board;
        EXPECT_EQ(shown->cards().size(), 30U) << board;
        town.advance(100);
        town.post(CustomEvents::SCENE_FINISHED);
        EXPECT_NE(memory->popUpScreen(), nullptr);
        town.click("onNext");
    }
    EXPECT_NE(town.as<GuiController>(), nullptr);
    EXPECT_EQ(town.count("playing"), 14);
    EXPECT_EQ(town.count("level_end"), 14);
    EXPECT_EQ(record.difficultLevel, DifficultLevel::EXPERT);
    // Nothing was saved on the way, so the normal difficulty borrowed for this mode did not reach
    // the store.
    EXPECT_FALSE(town.stores.open("Briarstone").contains("saveData"));
}

TEST(MemoryController, ATimedOutBoardIsDealtAgain)
{
    testing::Town town;
    town.click("MemoryMode");
    auto* memory = town.as<MemoryModeController>();
    const std::size_t first = memory->order().front();
    // Runs past the mode's 180 seconds. The position stays 0 and the first entry of the order is
    // unchanged, so the same board comes back.
    town.advance(185'000);
    ASSERT_NE(memory->popUpScreen(), nullptr);
    town.click("onPlayAgainTime");
    EXPECT_NE(dynamic_cast<MemoryGame*>(memory->currentScene()), nullptr);
    EXPECT_EQ(memory->currentSceneNum(), 0U);
    EXPECT_EQ(memory->order().front(), first);
}

TEST(MemoryController, ABoardThatItsRoomRefusesIsToldAndTheModeGoesBackToTheMenu)
{
    // Every board deals thirty of its room's items; these rooms hold twenty.
    testing::Town town(testing::townModule(20));
    // Emptied so that a line logged during start-up cannot satisfy the check below.
    town.logged.clear();
    town.click("MemoryMode");
    town.advance(100);
    EXPECT_NE(town.as<GuiController>(), nullptr);
    EXPECT_EQ(town.count("playing"), 0);
    EXPECT_TRUE(std::any_of(town.logged.begin(), town.logged.end(), [](const std::string& line) {
        return line.find("cannot be played") != std::string::npos;
    })) << "the refusal is not in the log";
}

TEST(NumbersController, BuildsItsLevelOnceDataArrivesWithTheTutorialFirstOnly)
{
    testing::Town town;
    town.click("NumberMode");
    town.click("Continue");
    auto* numbers = town.as<NumbersModeController>();
    ASSERT_NE(numbers, nullptr);
    // The click alone builds no level; it appears while time advances.
    EXPECT_EQ(numbers->level(), nullptr);
    town.advance(100);
    auto* level = dynamic_cast<NumberScene*>(numbers->level());
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->goals().rows().size(), 1U);
    EXPECT_EQ(level->goals().rows()[0].type, "2048");
    EXPECT_EQ(level->time(), nullptr);
    EXPECT_EQ(tutorialsOn(town), 1);

    town.click("onPlayAgainTime");
    ASSERT_NE(numbers->level(), nullptr);
    // A pointer that is not null could still lead to a scene already taken down, so the level
    // itself is asked.
    EXPECT_FALSE(numbers->level()->destroyed());
    EXPECT_EQ(town.count("playing"), 2);

    town.post(CustomEvents::TIME_END);
    EXPECT_NE(numbers->popUpScreen(), nullptr);
    town.post(CustomEvents::SCENE_FINISHED);
    // The win is counted even though a timeout was posted just before it. The level is then gone
    // until onPlay asks for the next.
    EXPECT_EQ(numbers->numCount(), 1U);
    EXPECT_EQ(numbers->level(), nullptr);
    town.click("onPlay");
    EXPECT_NE(numbers->level(), nullptr);
    EXPECT_LE(tutorialsOn(town), 1);
}

TEST(MatchController, AWinMovesTheRecordOnAndSavesIt)
{
    testing::Town town;
    postData(town.game().bus(), CustomEvents::CHANGE_CONTROLLER, std::string(MatchModeController::NAME));
    auto* match = town.as<MatchModeController>();
    ASSERT_NE(match, nullptr);
    town.advance(100);
    ASSERT_NE(dynamic_cast<MatchScene*>(match->level()), nullptr);
    town.post(CustomEvents::SCENE_FINISHED);
    EXPECT_EQ(town.game().gameInfo.matchThreeCount, 1U);
    const auto stored = town.game().save().loadData();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->matchThreeCount, 1U);
    town.click("onPlay");
    // One win makes the count 1, and that level's target is 10.
    EXPECT_EQ(match->level()->goals().rows().front().target, 10);
}

TEST(MatchController, TheHostsPauseHoldsTheLevelsClock)
{
    testing::Town town;
    postData(town.game().bus(), CustomEvents::CHANGE_CONTROLLER, std::string(MatchModeController::NAME));
    town.advance(3'000);
    auto* match = town.as<MatchModeController>();
    ASSERT_NE(match->level(), nullptr);
    ASSERT_NE(match->level()->time(), nullptr);
    // Taken before the host's pause, under which ten seconds must not change it.
    const int before = match->level()->time()->currentTime();
    town.hostPause();
    town.advance(10'000);
    EXPECT_EQ(match->level()->time()->currentTime(), before);
    town.hostResume();
    // After the host's return, Resume is pressed before more time is run; the clock then counts
    // down again.
    town.click("Resume");
    town.advance(2'000);
    EXPECT_LT(match->level()->time()->currentTime(), before);
}

}  // namespace
}  // namespace games::briarstone
