/*
 * Destroys rounds in the middle of a take, a hint, a blur, a zoom and the like, and checks that
 * nothing of them stays behind. A Moment brings a started round to the point where it is cut off.
 * The harness is counted before the start and again after the round is destroyed and the clock
 * stopped, and both counts must agree. Time then runs on, so that a callback left behind would
 * show itself as a finish or a changed score.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PlayHarness.h"
#include "games/ashgrove/PlayTable.h"
#include "games/fernhollow/PlayTable.h"
#include "games/play/SpyGlassHoScenes.h"

namespace games::testing {
namespace {

/// Brings a round into some moment of its play.
using Moment = std::function<void(PlayHarness&)>;

void midTake(PlayHarness& h)
{
    // The 300 ms are well below the 1100 ms other tests allow for a take, so the item is still on
    // its way.
    h.tapItem(*h.liveItems().front());
    h.advance(300);
}

void midHint(PlayHarness& h)
{
    auto& panel = dynamic_cast<BaseScene&>(h.round->panel()->view());
    h.tap(*panel.graphic("hint_btn"));
    h.advance(300);
}

void midBlur(PlayHarness& h)
{
    // Passes are 250 ms apart, so takes overlap, and the loop ends once no entry is left to find.
    // The wait after it reaches into the ending without completing it.
    while (h.stillToFind()) {
        for (HoItem* item : h.liveItems()) {
            h.tapItem(*item);
        }
        h.advance(250);
    }
    h.advance(1000 + 300);
    // In a helper a failed ASSERT_TRUE returns from the helper alone. The failure is recorded and
    // the calling test carries on with the destroy.
    ASSERT_TRUE(h.round->ending());
}

void zoomed(PlayHarness& h)
{
    h.doubleTap(600, 200);
    // Shorter than the 600 ms other tests give a zoom, so the take starts while the room may still
    // be moving.
    h.advance(200);
    h.tapItem(*h.liveItems().front());
    h.advance(100);
}

void gemFlying(PlayHarness& h)
{
    h.tapItem(*h.round->built().gems.front());
    h.advance(900);
}

void torchHeld(PlayHarness& h)
{
    auto& torch = dynamic_cast<SpyGlassHoScenes&>(*h.round);
    h.doubleTap(700, 300);
    h.advance(600);
    // After the zoom the torch's own origin lies elsewhere on the stage, and the press has to hit
    // it there.
    const runtime::Point at = torch.luneta()->localToGlobal({0, 0});
    // Press and move are sent without a release, so the round is destroyed while the stage still
    // has a pointer down on the torch.
    h.stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Press, at.x, at.y}, h.scheduler.nowMs());
    h.stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Move, 1000, 300}, h.scheduler.nowMs());
    h.advance(200);
    ASSERT_TRUE(torch.following());
}

// One round and the moment at which it is cut off. `table` is a pointer to a table that must
// outlive the case, and an empty `room` takes the defaults of TestRoom.
struct Case {
    const char* name;
    std::string game;
    const RoundTable* table;
    TestRoom room;
    std::string key;
    HoType mode;
    GameMode road;
    DifficultLevel difficulty;
    Moment moment;
};

TEST(Leaving, ARoundDestroyedAtAnyMomentLeavesNothingRunning)
{
    const Case cases[] = {
        {"mid-take",
         "ashgrove",
         &ashgroveRound(),
         {},
         "4",
         HoType::IMAGES,
         GameMode::STORY,
         DifficultLevel::CASUAL,
         midTake},
        {"mid-hint",
         "ashgrove",
         &ashgroveRound(),
         {},
         "4",
         HoType::SHAPES,
         GameMode::STORY,
         DifficultLevel::CASUAL,
         midHint},
        {"mid-blur",
         "ashgrove",
         &ashgroveRound(),
         {},
         "4",
         HoType::WORDS,
         GameMode::STORY,
         DifficultLevel::CASUAL,
         midBlur},
        {"zoomed",
         "ashgrove",
         &ashgroveRound(),
         {},
         "4",
         HoType::ANAGRAM,
         GameMode::STORY,
         DifficultLevel::CASUAL,
         zoomed},
        {"gem flying",
         "ashgrove",
         &ashgroveRound(),
         {},
         "4",
         HoType::IMAGES,
         GameMode::STORY,
         DifficultLevel::CASUAL,
         gemFlying},
        {"memory",
         "ashgrove",
         &ashgroveRound(),
         {},
         "4",
         HoType::MEMORY,
         GameMode::STORY,
         DifficultLevel::CASUAL,
         midTake},
        {"mid-flight", "fernhollow", &fernhollowRound(), fernhollowRoom("2"), "2", HoType::WORDS, GameMode::ARCADE,
         DifficultLevel::EXPERT, midTake},
        {"fernhollow hint", "fernhollow", &fernhollowRound(), fernhollowRoom("2"), "2", HoType::NEGATIVE,
         GameMode::ARCADE, DifficultLevel::NORMAL, midHint},
        {"fernhollow blur", "fernhollow", &fernhollowRound(), fernhollowRoom("2"), "2", HoType::SHAPES, GameMode::STORY,
         DifficultLevel::CASUAL, midBlur},
        {"torch held", "fernhollow", &fernhollowRound(), fernhollowRoom("2"), "2_hide", HoType::NEGATIVE,
         GameMode::STORY, DifficultLevel::CASUAL, torchHeld},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a harness of its own, so leftovers of one cannot enter the counts of the
        // next.
        PlayHarness h(c.game, *c.table, {c.room});
        h.game->constants.NUMBER_HO_ITEMS = 6;
        // Taken after the harness has set up its own listeners and before the round exists, so the
        // difference is what the round adds.
        const PlayHarness::Alive before = h.alive();
        ASSERT_TRUE(h.start(c.key, c.mode, c.road, c.difficulty));
        h.game->ticker().startTime();
        c.moment(h);
        // What a controller does on leaving a room: it destroys the room and stops the level's clock.
        h.round->destroy();
        h.game->ticker().stopTime();
        EXPECT_EQ(h.alive(), before);
        // The two scores are added up, so points moved from the temporary score to the real one do
        // not count as a change.
        const int score = h.game->constants.SCORE_POINTS + h.game->constants.TEMP_SCORE_POINTS;
        h.advance(5000);
        EXPECT_EQ(h.alive(), before);
        EXPECT_EQ(h.finishes(), 0);
        EXPECT_EQ(h.game->constants.SCORE_POINTS + h.game->constants.TEMP_SCORE_POINTS, score);
    }
}

}  // namespace
}  // namespace games::testing
