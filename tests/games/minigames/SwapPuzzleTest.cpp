/*
 * Plays the swap puzzle through a harness that taps pieces and moves time forward by hand, then
 * reads the board, the score, the clock and the events heard. A round goes from showing the photo
 * through the shuffle to pairs of taps, and ends when it is solved, skipped or out of time. Taps
 * on pieces count only after the shuffle, so most tests first advance by SHUFFLED. Points are
 * charged or added on the shared game constants, while stars are written when checkStarsInButton
 * is called.
 */
#include "games/minigames/SwapPuzzle.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "games/minigames/MiniGameHarness.h"
#include "games/minigames/PuzzlePiece.h"
#include "games/minigames/TimeProgressBar.h"

namespace games {
namespace {

using testing::MiniGameHarness;

// The moment the shuffle has ended, with 0.05 seconds to spare so that a check does not fall
// exactly on the last step.
constexpr double SHUFFLED = SwapPuzzle::SHUFFLE_AT + SwapPuzzle::SHUFFLE_SECONDS + 0.05;

struct PuzzleFixture {
    explicit PuzzleFixture(bool tutorial = false, TutorialMaker maker = {})
    {
        // Must be set before the puzzle is made: a step that already has stars starts at once and
        // would not wait for its tutorial.
        harness.game->gameInfo.sceneInfo[2].starsNum = 0;
        MiniGameSetup setup = harness.setup();
        setup.tutorials = std::move(maker);
        puzzle = runtime::make<SwapPuzzle>(setup, testing::puzzleList(tutorial));
        harness.game->root().addChild(puzzle);
        // A starting score well above zero lets the tests see points being taken away as well as
        // added.
        harness.game->constants.SCORE_POINTS = 500;
    }

    PuzzlePiece& piece(int number) const { return *puzzle->piece(number); }
    int count(const std::string& word) const
    {
        return static_cast<int>(std::count(harness.heard.begin(), harness.heard.end(), word));
    }
    /// Swaps each cell's own piece into it, two taps a pair, as a player who knows the photo.
    void solve()
    {
        // Goes through the cells in order and brings each one its own piece. The piece it pushes
        // out was not at home, so cells already put right are never disturbed. If cells 0, 1, 2
        // hold pieces 2, 0, 1, the first swap gives 0, 2, 1 and the second 0, 1, 2; cell 2 then
        // needs no swap.
        for (int cell = 0; cell < PuzzleBoard::PIECES; ++cell) {
            if (puzzle->board().home(cell)) {
                continue;
            }
            int there = 0;
            // Looks for the piece now lying in this cell. The search ends because each cell holds
            // exactly one piece.
            while (puzzle->board().cellOf(there) != cell) {
                ++there;
            }
            harness.tap(piece(cell));
            harness.tap(piece(there));
            // Lets the swap finish before the next pair is tapped.
            harness.advance(SwapPuzzle::SWAP_SECONDS + 0.05);
        }
    }

    // Declared before the puzzle so that it is destroyed after it: the puzzle was set up with this
    // harness's game.
    MiniGameHarness harness;
    runtime::Ref<SwapPuzzle> puzzle;
};

TEST(SwapPuzzle, SolvedByTapsItAddsItsPointsStopsTheClockAndEndsOnce)
{
    PuzzleFixture fixture;
    // Numbers run down the columns, five pieces to each: 13 = 2 * 5 + 3. At 170 by 120 a piece,
    // that puts it at 340, 360.
    EXPECT_EQ(fixture.piece(13).x(), 2 * 170) << "piece 13 is column 2, row 3";
    EXPECT_EQ(fixture.piece(13).y(), 3 * 120);
    fixture.harness.tap(fixture.piece(0));
    fixture.harness.advance(SHUFFLED);
    EXPECT_FALSE(fixture.puzzle->board().firstPick()) << "no piece answers before the shuffle has ended";
    for (int number = 0; number < PuzzleBoard::PIECES; ++number) {
        ASSERT_FALSE(fixture.puzzle->board().home(number)) << "the shuffle leaves no piece at home";
        ASSERT_TRUE(fixture.piece(number).armed());
    }

    fixture.solve();
    EXPECT_TRUE(fixture.puzzle->board().solved());
    EXPECT_FALSE(fixture.piece(7).grey());
    EXPECT_EQ(fixture.harness.game->constants.SCORE_POINTS, 500 + SwapPuzzle::POINTS);
    EXPECT_TRUE(fixture.harness.game->ticker().isStop());
    // Read once the clock has stopped. The wait before the end must not use up seconds, so the
    // same number has to arrive in TIME_TO_POINTS.
    const int left = fixture.puzzle->time()->currentTime();
    // Five seconds more than the finish needs, so a second SCENE_FINISHED would show up in the
    // count.
    fixture.harness.advance(SwapPuzzle::FINISH_SECONDS + 5);
    EXPECT_EQ(fixture.count("SCENE_FINISHED"), 1);
    EXPECT_EQ(fixture.harness.game->constants.TIME_TO_POINTS, left);
    fixture.puzzle->checkStarsInButton(2);
    EXPECT_EQ(fixture.harness.record().sceneInfo[2].starsNum, 3U);
}

TEST(SwapPuzzle, APieceTappedTwiceSwapsWithItselfAndALockedPieceNeverAnswers)
{
    PuzzleFixture fixture;
    fixture.harness.advance(SHUFFLED);
    // Noted before the taps, since the shuffle decides where piece 4 lies. The first tap picks the
    // piece and the second pairs it with itself; afterwards it must be in the same cell and ready
    // for taps again.
    const int cell = fixture.puzzle->board().cellOf(4);
    fixture.harness.tap(fixture.piece(4));
    fixture.harness.tap(fixture.piece(4));
    fixture.harness.advance(SwapPuzzle::SWAP_SECONDS + 0.05);
    EXPECT_EQ(fixture.puzzle->board().cellOf(4), cell);
    EXPECT_TRUE(fixture.piece(4).armed());

    // Solving brings piece 4 home, and from then on a tap on it must not start a new pair.
    fixture.solve();
    fixture.harness.tap(fixture.piece(4));
    EXPECT_FALSE(fixture.puzzle->board().firstPick());
}

TEST(SwapPuzzle, SkipSolvesItForItsPointsBackAndEndsWithOneStar)
{
    PuzzleFixture fixture;
    auto* skip = fixture.puzzle->graphic(SwapPuzzle::SKIP_BUTTON);
    ASSERT_TRUE(skip);
    EXPECT_FALSE(skip->visible()) << "hidden until the shuffle";
    fixture.harness.advance(SHUFFLED);
    fixture.harness.tap(*skip);
    EXPECT_EQ(fixture.harness.game->constants.SCORE_POINTS, 500 - SwapPuzzle::POINTS);
    // The second tap must not charge again. The skip costs POINTS once and the solved puzzle pays
    // them back, so the score returns to 500; a double charge would leave it short by POINTS.
    fixture.harness.tap(*skip);
    // One swap's time is enough for the whole solution, however many pieces are out of place, and
    // the finish wait follows it.
    fixture.harness.advance(SwapPuzzle::SWAP_SECONDS + SwapPuzzle::FINISH_SECONDS + 0.1);
    EXPECT_EQ(fixture.harness.game->constants.SCORE_POINTS, 500);
    EXPECT_EQ(fixture.count("SCENE_FINISHED"), 1);
    // Skipping also cuts the remaining time to this limit, so an early skip cannot keep a nearly
    // full clock.
    EXPECT_LE(fixture.puzzle->time()->currentTime(), SKIPPED_SECONDS_LEFT);
    fixture.puzzle->checkStarsInButton(2);
    EXPECT_EQ(fixture.harness.record().sceneInfo[2].starsNum, 1U);
}

TEST(SwapPuzzle, TheTimeRunsOutOnceHidingFrameBarAndSkipAndNothingAnswersAfter)
{
    PuzzleFixture fixture;
    // Counted from the very beginning, because the clock already runs while the photo shows and
    // the pieces are shuffled.
    fixture.harness.advance(SwapPuzzle::FULL_TIME + 1);
    EXPECT_EQ(fixture.count("time_end"), 1);
    EXPECT_FALSE(fixture.puzzle->time()->visible());
    EXPECT_FALSE(fixture.puzzle->graphic("wood")->visible());
    EXPECT_FALSE(fixture.puzzle->graphic(SwapPuzzle::SKIP_BUTTON)->visible());
    fixture.harness.tap(fixture.piece(3));
    EXPECT_FALSE(fixture.puzzle->board().firstPick());
    // Starts the ticker again on purpose: even with ticks coming in, the end of time must not be
    // announced twice.
    fixture.harness.game->ticker().startTime();
    fixture.harness.advance(10);
    EXPECT_EQ(fixture.count("time_end"), 1);
}

TEST(SwapPuzzle, APopUpOnTheGameLiesAboveItsFrameBarAndSkip)
{
    PuzzleFixture fixture;
    fixture.harness.advance(SHUFFLED);
    auto* skip = fixture.puzzle->graphic(SwapPuzzle::SKIP_BUTTON);
    // Shows that the button can be reached before the pop-up comes, without which the later checks
    // would prove nothing.
    ASSERT_TRUE(fixture.harness.stage->reachablePoint(*skip));
    const runtime::Rect bar = fixture.puzzle->time()->bounds(nullptr);
    EXPECT_TRUE(bar.top() >= 0 && bar.left() >= 0 && bar.right() <= 1024) << "the whole bar shows on the stage";
    auto popUp = runtime::make<runtime::Sprite>();
    popUp->graphics().beginFill(0);
    // Covers the full width of the stage, so whatever lies beneath it is out of reach if the
    // pop-up is really on top.
    popUp->graphics().drawRect(0, 0, 1024, 600);
    fixture.harness.game->root().addChild(popUp);
    EXPECT_FALSE(fixture.harness.stage->reachablePoint(*skip));
    EXPECT_FALSE(fixture.harness.stage->reachablePoint(fixture.piece(0)));
}

TEST(SwapPuzzle, TheTutorialHoldsTheStartUntilItLeaves)
{
    runtime::Ref<runtime::Sprite> page;
    // The maker keeps a reference to page, which is therefore declared before the fixture. Holding
    // the page here lets the test remove it later, as a player closing the tutorial would.
    PuzzleFixture fixture(true, [&page](std::string_view name) {
        EXPECT_EQ(name, "PuzzleTutorial");
        page = runtime::make<runtime::Sprite>();
        return page;
    });
    fixture.harness.advance(SHUFFLED);
    EXPECT_FALSE(fixture.puzzle->started());
    // Removing the page starts the puzzle within this call; no time is advanced before the next
    // check.
    page->removeFromParent();
    EXPECT_TRUE(fixture.puzzle->started());

    fixture.harness.game->gameInfo.sceneInfo[2].starsNum = 1;
    // Made directly, because the fixture's constructor would set the stars back to 0. The list
    // still asks for a tutorial and the maker would supply a page, so only the star can explain
    // the immediate start.
    const auto quiet =
        runtime::make<SwapPuzzle>(MiniGameSetup{*fixture.harness.game, ashgroveMiniGames(),
                                                [](std::string_view) { return runtime::make<runtime::Sprite>(); }},
                                  testing::puzzleList(true));
    EXPECT_TRUE(quiet->started()) << "once its step has stars, the puzzle starts at once";
}

TEST(SwapPuzzle, LeavingAtAnyMomentLeavesNothingRunning)
{
    // The photo showing, the shuffle, a swap, the wait before the end.
    for (double moment : {1.0, 3.3, -1.0, -2.0}) {
        PuzzleFixture fixture;
        if (moment >= 0) {
            fixture.harness.advance(moment);
        } else {
            fixture.harness.advance(SHUFFLED);
            if (moment == -1.0) {
                fixture.harness.tap(fixture.piece(1));
                fixture.harness.tap(fixture.piece(2));
                fixture.harness.advance(0.2);
            } else {
                fixture.solve();
            }
        }
        fixture.puzzle->destroy();
        // The ticker belongs to the game and outlives the puzzle, so it is stopped here to keep
        // its own timer out of the counts below.
        fixture.harness.game->ticker().stopTime();
        EXPECT_EQ(fixture.harness.scheduler.liveTweens(), 0) << moment;
        EXPECT_EQ(fixture.harness.scheduler.liveTimers(), 0) << moment;
        // A full round's time passes after the puzzle is gone, so a callback left behind would
        // have the chance to send its event. The list must be empty even for the solved puzzle,
        // whose finish was still waiting.
        fixture.harness.advance(SwapPuzzle::FULL_TIME);
        EXPECT_TRUE(fixture.harness.heard.empty()) << moment;
    }
}

}  // namespace
}  // namespace games
