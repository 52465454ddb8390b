/*
 * Plays a whole match level through simulated pointer input and simulated time, then checks its
 * outcome, score, stars and events. MatchFixture predicts the board the scene will draw, finds a
 * swap on it that makes a run, and builds a level which that one swap wins. Tests drag, tap or
 * wait through the harness, then read the scene and the two event lists, one heard through the
 * harness and one on the scene itself. Time moves only when a test advances it, so the order of
 * drags and advances is part of each check.
 */
#include "games/minigames/MatchScene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "games/minigames/GemView.h"
#include "games/minigames/MiniGameHarness.h"
#include "games/minigames/SceneButtonView.h"
#include "games/minigames/TimeProgressBar.h"

namespace games {
namespace {

using testing::MiniGameHarness;

// A drag to perform, given as a cell and the neighbour it is pulled towards. The type stays -1 for
// a swap that makes no run.
struct Swap {
    CellPos from;
    Direction direction;
    /// The type of the first run it makes.
    int type = -1;
};

/// The first swap, in reading order, that stands (or that does not), on a board like `board`.
Swap findSwap(const GemBoard& board, bool standing)
{
    for (int row = 0; row < GemBoard::ROWS; ++row) {
        for (int col = 0; col < GemBoard::COLUMNS; ++col) {
            // Right and Down are enough, since every neighbouring pair is met from its left or
            // upper cell.
            for (Direction direction : {Direction::Right, Direction::Down}) {
                const CellPos from{row, col};
                const auto to = from.step(direction, GemBoard::ROWS, GemBoard::COLUMNS);
                // No neighbour lies that way when the cell is on the board's edge.
                if (!to) {
                    continue;
                }
                // Each try works on a fresh copy, so an earlier exchange never shows in a later
                // one.
                GemBoard trial = board;
                trial.exchange(from, *to);
                const auto runs = trial.runsThrough(from, *to);
                // One comparison serves both searches: with standing true it accepts a swap that
                // has runs, with standing false one that has none.
                if (runs.empty() != standing) {
                    // The first run exists only for a standing swap, so it is not looked up for an
                    // idle one.
                    return {from, direction, standing ? trial.at(runs[0][0])->type : -1};
                }
            }
        }
    }
    // Fails the running test but still returns, so the caller goes on with the default swap, whose
    // type is -1.
    ADD_FAILURE() << "no such swap";
    return {};
}

runtime::Point offsetOf(Direction direction)
{
    constexpr double FAR = 30;
    switch (direction) {
    case Direction::Right:
        return {FAR, 0};
    case Direction::Left:
        return {-FAR, 0};
    case Direction::Down:
        return {0, FAR};
    // Up leaves the switch for the shared return below, which also gives the function a value on
    // every path.
    case Direction::Up:
        break;
    }
    return {0, -FAR};
}

// A running level with a known winning drag. The listeners capture this, so a fixture must stay
// where it was built.
struct MatchFixture {
    explicit MatchFixture(const MiniGameTable& miniGames = ashgroveMiniGames(), MatchLevel kind = MatchLevel::Story)
        : harness(miniGames)
    {
        // The scene draws its board from the game's random source: a copy shows what it will draw.
        runtime::Random peek = harness.random;
        // Must be built from the copy: drawing from the harness's own source would move it on and
        // give the scene another board.
        const GemBoard preview(5, peek);
        standing = findSwap(preview, true);
        const SceneFile file = harness.file();
        // The board knows types as numbers and the goal as names; the standing swap's type is the
        // index that joins the two.
        const std::string type = file.pieces[standing.type].type;
        // The goal asks for a single piece of the run's type, so the standing swap alone wins.
        scene =
            runtime::make<MatchScene>(harness.setup(), file, std::vector<GoalRow>{{1, 0, type}}, *file.time(0), kind);
        harness.game->root().addChild(scene);
        scene->listen(CustomEvents::SCENE_FINISHED, nullptr, [this] { heardOnScene.emplace_back("finished"); });
        scene->listen(CustomEvents::TIME_END, nullptr, [this] { heardOnScene.emplace_back("time_end"); });
    }

    void drag(const Swap& swap) { harness.drag(scene->grid()->stagePointOf(swap.from), offsetOf(swap.direction)); }
    // Counts words heard through the harness; events sent on the scene itself are in heardOnScene.
    int count(const std::string& word) const
    {
        return static_cast<int>(std::count(harness.heard.begin(), harness.heard.end(), word));
    }

    MiniGameHarness harness;
    Swap standing;
    runtime::Ref<MatchScene> scene;
    std::vector<std::string> heardOnScene;
};

TEST(MatchScene, AStandingDragIsCountedWinsStopsTheClockScoresAndEndsOnce)
{
    struct Case {
        const MiniGameTable& table;
        bool halfPoints;
        bool onScene;
    };
    // The tables differ in whether half or all of the goal points are scored, and in whether the
    // finish is heard on the scene or through the harness.
    const Case cases[] = {
        {ashgroveMiniGames(), true, false}, {fernhollowMiniGames(), false, true}, {briarstoneMiniGames(), true, false}};
    for (const Case& c : cases) {
        MatchFixture fixture(c.table);
        auto& constants = fixture.harness.game->constants;
        // A score that is not zero shows that the points are added to it rather than put in its
        // place.
        constants.SCORE_POINTS = 200;
        fixture.harness.advance(5);
        EXPECT_EQ(fixture.scene->secondsLeft(), 55);

        fixture.drag(fixture.standing);
        EXPECT_TRUE(fixture.scene->grid()->busy());
        // Just past the swap's own time, when the exchanged gems have been judged but the finish
        // has not yet been checked for.
        fixture.harness.advance(GemGrid::SWAP_SECONDS + 0.05);
        ASSERT_EQ(fixture.scene->outcome(), Outcome::Won);
        EXPECT_TRUE(fixture.harness.game->ticker().isStop()) << "the clock stops at the winning move";
        const int points = fixture.scene->goals().points();
        // The goal of one counts on past its target, so a run of three gives at least 3 points.
        EXPECT_GE(points, 3);
        // Whole-number halving: 3 points add 1 and make 201, or add 3 and make 203 where all of
        // them count.
        EXPECT_EQ(constants.SCORE_POINTS, 200 + (c.halfPoints ? points / 2 : points));

        fixture.harness.advance(0.9);
        // A reference, so the second count also sees anything heard during the further 30 seconds.
        const auto& heard = c.onScene ? fixture.heardOnScene : fixture.harness.heard;
        EXPECT_EQ(std::count(heard.begin(), heard.end(), c.onScene ? "finished" : "SCENE_FINISHED"), 1);
        fixture.harness.advance(30);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), c.onScene ? "finished" : "SCENE_FINISHED"), 1);
        EXPECT_EQ(fixture.scene->secondsLeft(), 55);
        // The table is told by its address, which needs ashgroveMiniGames() to return the same
        // object at each call.
        if (&c.table == &ashgroveMiniGames()) {
            EXPECT_EQ(constants.TEMP_SCORE_POINTS, 55);
            EXPECT_EQ(constants.TIME_TO_POINTS, 55);
        }
    }
}

TEST(MatchScene, ADragThatMakesNoRunSwingsBackAndAReleaseEndsThePress)
{
    MatchFixture fixture;
    // A copy taken before the drag, to compare with the board after the swing back.
    const GemBoard before = fixture.scene->grid()->board();
    const Swap idle = findSwap(before, false);
    fixture.drag(idle);
    fixture.harness.advance(GemGrid::SWAP_SECONDS + 0.05);
    EXPECT_TRUE(fixture.scene->grid()->busy()) << "swinging back";
    // Out and back take one swap time each, so by now both legs are over.
    fixture.harness.advance(GemGrid::SWAP_SECONDS);
    EXPECT_FALSE(fixture.scene->grid()->busy());
    // Ids are compared because two neighbours of the same type would look unchanged even if they
    // had stayed exchanged.
    EXPECT_EQ(fixture.scene->grid()->board().at(idle.from)->id, before.at(idle.from)->id);

    // A press let go, then the pointer passing over with no button down, swaps nothing.
    const runtime::Point from = fixture.scene->grid()->stagePointOf(fixture.standing.from);
    fixture.harness.pointer(runtime::PointerPhase::Press, from);
    fixture.harness.pointer(runtime::PointerPhase::Release, from);
    fixture.harness.pointer(runtime::PointerPhase::Move, from + offsetOf(fixture.standing.direction));
    EXPECT_FALSE(fixture.scene->grid()->busy());
    EXPECT_EQ(fixture.scene->outcome(), Outcome::Playing);
}

TEST(MatchScene, TheTimeRunsOutOnceAndTheBoardThenTakesNoDragAndCannotBeWon)
{
    MatchFixture fixture;
    // Half a second short of the level's 60, so the end must not have been told yet.
    fixture.harness.advance(59.5);
    EXPECT_EQ(fixture.count("time_end"), 0);
    fixture.harness.advance(1);
    EXPECT_EQ(fixture.count("time_end"), 1);
    EXPECT_EQ(fixture.scene->time()->currentTime(), 0);
    // Starts the clock again on purpose: even a running clock must not tell the end a second time.
    fixture.harness.game->ticker().startTime();
    fixture.harness.advance(10);
    EXPECT_EQ(fixture.count("time_end"), 1);

    // This drag would have won the level in time, so only the timeout can be what refuses it.
    fixture.drag(fixture.standing);
    fixture.harness.advance(2);
    EXPECT_FALSE(fixture.scene->grid()->busy());
    EXPECT_EQ(fixture.scene->outcome(), Outcome::TimedOut);
    EXPECT_EQ(fixture.count("SCENE_FINISHED"), 0);
}

TEST(MatchScene, SkipFinishesAtOnceWithTenSecondsLeftStopsTheBarAndDoesNothingAfterAWin)
{
    MatchFixture skipped;
    auto* skip = dynamic_cast<SceneButtonView*>(skipped.scene->childByName("pause_btn"));
    ASSERT_TRUE(skip);
    skipped.harness.tap(*skip);
    EXPECT_EQ(skipped.count("SCENE_FINISHED"), 1);
    EXPECT_EQ(skipped.scene->secondsLeft(), SKIPPED_SECONDS_LEFT);
    // Works out the stars from the seconds left and writes them to the record under scene 2.
    skipped.scene->checkStarsInButton(2);
    EXPECT_EQ(skipped.harness.record().sceneInfo[2].starsNum, 2U) << "50 s used of 60: within the two-star bound";

    // Fernhollow's skip, on a clock its controller leaves running: no "time_end" comes over the summary.
    MatchFixture fernhollow(fernhollowMiniGames());
    fernhollow.harness.tap(*fernhollow.scene->childByName("match_skip_btn"));
    fernhollow.harness.advance(100);
    // The scene's list would also hold "time_end" had the clock reached zero within those 100
    // seconds.
    EXPECT_EQ(fernhollow.heardOnScene, std::vector<std::string>{"finished"});

    MatchFixture won;
    won.drag(won.standing);
    won.harness.advance(GemGrid::SWAP_SECONDS + 0.1);
    ASSERT_EQ(won.scene->outcome(), Outcome::Won);
    // Tapped between the win and its finish, when a skip could still change the outcome or finish
    // the level twice.
    won.harness.tap(*dynamic_cast<SceneButtonView*>(won.scene->childByName("pause_btn")));
    won.harness.advance(1);
    EXPECT_EQ(won.count("SCENE_FINISHED"), 1);
    won.scene->checkStarsInButton(2);
    EXPECT_EQ(won.harness.record().sceneInfo[2].starsNum, 3U);
}

TEST(MatchScene, LeavingAtAnyMomentLeavesNothingRunning)
{
    // From the middle of the swap to the wait after the win. Each moment must come before the
    // finish is sent, because the list of heard events is checked to be empty from the start.
    const double moments[] = {0.1, GemGrid::SWAP_SECONDS + 0.02, 0.7, 1.0};
    for (double moment : moments) {
        MatchFixture fixture;
        fixture.drag(fixture.standing);
        fixture.harness.advance(moment);
        fixture.scene->destroy();
        // A second destroy must change nothing.
        fixture.scene->destroy();
        EXPECT_EQ(fixture.harness.scheduler.liveTweens(), 0) << moment;
        // The clock belongs to the game and not to the scene, so it is stopped by hand before the
        // remaining timers are counted.
        fixture.harness.game->ticker().stopTime();
        EXPECT_EQ(fixture.harness.scheduler.liveTimers(), 0) << moment;
        fixture.harness.advance(100);
        EXPECT_TRUE(fixture.harness.heard.empty()) << moment;
        EXPECT_EQ(fixture.scene->numChildren(), 0);
    }
}

TEST(MatchScene, AMissingBackgroundIsToldAndLeadsBackToTheMenu)
{
    auto content = testing::miniGameModule();
    // Only the picture is taken out; the level file still reads well, so the failure comes from
    // building the scene.
    content.erase("pictures/bg_match.png");
    MiniGameHarness harness(ashgroveMiniGames(), content);
    const SceneFile file = harness.file();
    auto scene = runtime::make<MatchScene>(harness.setup(), file, file.goals[0], *file.time(0), MatchLevel::Story);
    harness.game->root().addChild(scene);
    EXPECT_TRUE(harness.heard.empty()) << "told once the level is held, not while it is made";
    harness.advance(0.1);
    EXPECT_EQ(harness.heard, std::vector<std::string>{"click onMenu"});
    ASSERT_FALSE(harness.logged.empty());
    EXPECT_NE(harness.logged.back().find("bg_match"), std::string::npos);
    // The scene object exists all the same, but it has no grid, so callers must expect null here.
    EXPECT_EQ(scene->grid(), nullptr);

    EXPECT_FALSE(readSceneFile(*harness.game, "Json/Broken.txt"));
    EXPECT_FALSE(readSceneFile(*harness.game, "Json/Missing.txt"));
}

}  // namespace
}  // namespace games
