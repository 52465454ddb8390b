#include <gtest/gtest.h>

#include <map>
#include <set>

#include "PlayHarness.h"
#include "games/ashgrove/PlayTable.h"
#include "games/briarstone/PlayTable.h"
#include "games/core/TimerTextField.h"
#include "games/fernhollow/PlayTable.h"
#include "games/play/MemoScreen.h"
#include "games/play/items/MultiItem.h"
#include "games/play/panel/ThreeSlotPanel.h"
#include "games/play/panel/TwelvePlacePanel.h"

namespace games::testing {
namespace {

/// What the slot table gives an entry found after `ticks` ticks in its slot: 9, one less every second tick,
/// never below 3.
int slotScore(int ticks)
{
    return std::max(9 - ticks / 2, 3);
}

/// Watches a three-slot round from outside: when each live item came into its slot and when its take ended, on
/// a clock that ticks every whole second from 0; and so what the finds must have scored.
class SlotWatch {
public:
    explicit SlotWatch(PlayHarness& h) : h_(h)
    {
        for (FindEntry* entry : h.round->hoItemArr()) {
            entry->poster().listen(CustomEvents::ITEM_TAKEN, nullptr, [this, entry] { taken(entry); });
        }
        noteNewlyLive();
    }

    /// Taps each live item `waitSeconds` after it came in, one after another, until nothing is left to find.
    void findAll(const std::vector<double>& firstWaits, double laterWait)
    {
        std::size_t tapped = 0;
        for (int guard = 0; guard < 4000 && !h_.round->hoItemArr().empty(); ++guard) {
            for (HoItem* item : h_.liveItems()) {
                const double wait = tapped < firstWaits.size() ? firstWaits[tapped] : laterWait;
                if (!item->taken() && h_.scheduler.nowMs() >= cameIn_[item] + wait * 1000) {
                    h_.tapItem(*item);
                    lastTapMs_ = h_.scheduler.nowMs();
                    ++tapped;
                }
            }
            h_.advance(50);
        }
    }

    int expected() const { return expected_; }
    /// The different slot scores the finds made.
    const std::set<int>& scores() const { return scores_; }
    /// The countdown's seconds at the last tap, which holds the clock still: it ticks every second from 0 and
    /// shows the full time at its first tick.
    int secondsAtLastTap(int fullTime) const { return fullTime + 1 - static_cast<int>(lastTapMs_ / 1000); }

private:
    void taken(FindEntry* entry)
    {
        HoItem* item = entry->getItem() ? entry->getItem() : dynamic_cast<HoItem*>(entry);
        const double out = h_.scheduler.nowMs();
        const int ticks = static_cast<int>(out / 1000) - static_cast<int>(cameIn_[item] / 1000);
        expected_ += slotScore(ticks);
        scores_.insert(slotScore(ticks));
        noteNewlyLive();
    }

    void noteNewlyLive()
    {
        for (HoItem* item : h_.liveItems()) {
            cameIn_.try_emplace(item, h_.scheduler.nowMs());
        }
    }

    PlayHarness& h_;
    std::map<HoItem*, double> cameIn_;
    int expected_ = 0;
    std::set<int> scores_;
    double lastTapMs_ = 0;
};

TEST(BaseHO, AnAshgroveStoryRoundScoresItsSlotsEndsAndGivesStars)
{
    PlayHarness h("ashgrove", ashgroveRound());
    h.game->constants.GAME_TIME = 150;
    ASSERT_TRUE(h.start("4", HoType::IMAGES, GameMode::STORY, DifficultLevel::CASUAL));
    h.game->ticker().startTime();
    BaseHO& round = *h.round;
    ASSERT_EQ(round.hoItemArr().size(), 12u);
    for (FindEntry* entry : round.hoItemArr()) {
        const auto index = std::find_if(round.itemArr().begin(), round.itemArr().end(),
                                        [entry](const auto& held) { return held.get() == entry; }) -
                           round.itemArr().begin();
        EXPECT_LE(index, 30);
    }
    auto* panel = dynamic_cast<ThreeSlotPanel*>(round.panel());
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->timerTextField());
    EXPECT_EQ(panel->itemsLeft(), 12);

    SlotWatch watch(h);
    // The first finds wait, so that the slots' scores fall through most of their table.
    watch.findAll({0.5, 3.5, 12.5}, 0.3);
    EXPECT_TRUE(round.hoItemArr().empty());
    EXPECT_EQ(h.game->constants.TEMP_SCORE_POINTS, watch.expected());
    EXPECT_EQ(watch.scores(), (std::set<int>{3, 5, 7, 8, 9}));
    EXPECT_EQ(h.finishes(), 0);
    EXPECT_FALSE(h.game->ticker().running());
    h.advance(1000 + 800 - 100);
    EXPECT_EQ(h.finishes(), 0);
    h.advance(150);
    EXPECT_EQ(h.finishes(), 1);
    EXPECT_EQ(round.secondsLeft(), watch.secondsAtLastTap(150));
    EXPECT_EQ(h.game->constants.TIME_TO_POINTS, round.secondsLeft());
    h.advance(3000);
    EXPECT_EQ(round.secondsLeft(), watch.secondsAtLastTap(150));
    EXPECT_EQ(h.finishes(), 1);
    round.checkStarsInButton(0);
    EXPECT_EQ(h.game->gameInfo.sceneInfo[0].starsNum, 3u);
}

TEST(BaseHO, AFernhollowArcadeRoundScoresAtEachTapAndFliesItsFindsToTheirPlaces)
{
    PlayHarness h("fernhollow", fernhollowRound(), {fernhollowRoom()});
    h.game->constants.SCORE_POINTS = 40;
    ASSERT_TRUE(h.start("4", HoType::WORDS, GameMode::ARCADE, DifficultLevel::NORMAL));
    BaseHO& round = *h.round;
    auto* panel = dynamic_cast<TwelvePlacePanel*>(round.panel());
    ASSERT_TRUE(panel);
    EXPECT_EQ(h.game->constants.SCORE_POINTS, 0);
    ASSERT_TRUE(panel->timerTextField());
    EXPECT_TRUE(h.game->ticker().running());
    std::set<int> chosen;
    for (FindEntry* entry : round.hoItemArr()) {
        chosen.insert(static_cast<int>(std::find_if(round.itemArr().begin(), round.itemArr().end(),
                                                    [entry](const auto& held) { return held.get() == entry; }) -
                                       round.itemArr().begin()));
    }
    EXPECT_EQ(chosen, (std::set<int>{24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35}));
    EXPECT_EQ(panel->placesLeft(), 12);

    HoItem& first = *h.liveItems().front();
    bool taken = false;
    first.listen(CustomEvents::ITEM_TAKEN, nullptr, [&] { taken = true; });
    h.tapItem(first);
    EXPECT_EQ(h.game->constants.SCORE_POINTS, 25);
    const runtime::Point place = panel->placePos(0);
    h.advance(1950);
    EXPECT_FALSE(taken);
    h.advance(100);
    EXPECT_TRUE(taken);
    const runtime::Point landed = first.localToGlobal({0, 0});
    EXPECT_NEAR(landed.x, place.x, 1);
    EXPECT_NEAR(landed.y, place.y, 1);
    EXPECT_EQ(panel->placesLeft(), 11);

    auto* multi = dynamic_cast<MultiItem*>(round.itemArr()[35].get());
    ASSERT_TRUE(multi);
    EXPECT_EQ(multi->getPanelText(), "jigsaw pieces x 3");
    while (h.stillToFind()) {
        for (HoItem* item : h.liveItems()) {
            h.tapItem(*item);
        }
        h.advance(200);
    }
    EXPECT_EQ(multi->untapped(), 0);
    // Twelve entries, each 25 at its first tap; the pieces after the first score nothing.
    EXPECT_EQ(h.game->constants.SCORE_POINTS, 12 * 25);
    EXPECT_TRUE(h.game->ticker().isStop());
    h.advance(1800);
    EXPECT_EQ(h.finishes(), 1);
}

TEST(BaseHO, ABriarstoneMemoryRoundShowsItsPreviewForTenTicksWhileAllSixCanBeFound)
{
    PlayHarness h("briarstone", briarstoneRound());
    h.game->constants.NUMBER_HO_ITEMS = 9;
    ASSERT_TRUE(h.start("4", HoType::MEMORY, GameMode::ARCADE, DifficultLevel::CASUAL));
    BaseHO& round = *h.round;
    ASSERT_EQ(round.hoItemArr().size(), 6u);
    EXPECT_EQ(h.liveItems().size(), 6u);
    MemoScreen* preview = round.memoryScreen();
    ASSERT_TRUE(preview);
    EXPECT_FALSE(round.panel()->timerTextField());
    EXPECT_TRUE(h.game->ticker().running());
    h.tapItem(*h.liveItems().back());
    h.advance(9500);
    EXPECT_TRUE(preview->open());
    EXPECT_EQ(preview->ticksCounted(), 9);
    EXPECT_EQ(h.game->constants.SCORE_POINTS, 9);
    h.advance(2000);
    EXPECT_FALSE(preview->open());
    EXPECT_FALSE(preview->parent());
    for (HoItem* item : h.liveItems()) {
        h.tapItem(*item);
    }
    h.advance(1100);
    EXPECT_EQ(h.game->constants.SCORE_POINTS, 6 * 9);
    // The round counts its own finds down: the play state keeps the number for the next memory round.
    EXPECT_EQ(dynamic_cast<ThreeSlotPanel*>(round.panel())->itemsLeft(), 0);
    EXPECT_EQ(h.game->constants.NUMBER_HO_ITEMS, 6u);
    h.advance(1800);
    EXPECT_EQ(h.finishes(), 1);
}

}  // namespace
}  // namespace games::testing
