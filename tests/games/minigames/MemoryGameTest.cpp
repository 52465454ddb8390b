/*
 * Plays the memory board through taps and simulated time, from the deal to a win, a timeout, a
 * skip or leaving midway. MemoryFixture builds a board of 30 cards whose panel is a probe, so that
 * what the board tells its panel can be read and the panel's buttons pressed from a test. A try
 * goes the same way each time: wait until cards are armed, tap three, then wait for what the board
 * does with them. Later tests use the real round panel, and lists with missing art.
 */
#include "games/minigames/MemoryGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "games/core/TimerTextField.h"
#include "games/minigames/MemoryCard.h"
#include "games/minigames/MiniGameHarness.h"
#include "games/minigames/RoundPanels.h"
#include "games/minigames/SwapPuzzle.h"
#include "games/play/RoundTable.h"
#include "games/play/panel/ThreeSlotPanel.h"

namespace games {
namespace {

using testing::MiniGameHarness;

/// A panel that shows nothing and remembers what the board told it.
struct PanelProbe {
    std::vector<std::string> targets;
    std::vector<int> takenOff;
    // What the panel's countdown claims to show; tests change it to see when the board reads it.
    std::optional<int> seconds = 120;
    // The board's own button callback, kept so that a test can press a panel button by name.
    std::function<void(std::string_view)> press;
    bool destroyed = false;
};

// Writes into a probe it does not own, so what it was told can still be read after the board has
// let the panel go. The probe must outlive it.
class ProbePanel : public MemoryPanel {
public:
    explicit ProbePanel(PanelProbe& probe) : probe_(probe) {}
    void takeOff(int slot) override { probe_.takenOff.push_back(slot); }
    std::optional<int> secondsLeft() const override { return probe_.seconds; }
    void destroy() override { probe_.destroyed = true; }

private:
    PanelProbe& probe_;
};

constexpr int CARDS = 30;
// The longest simulated time to wait for a state before a helper gives up and returns false.
constexpr double PATIENCE = 30;

struct MemoryFixture {
    explicit MemoryFixture(const MiniGameTable& miniGames = ashgroveMiniGames()) : harness(miniGames)
    {
        // With zero here, the twelve targets the tests expect cannot have come from this setting.
        harness.game->constants.NUMBER_HO_ITEMS = 0;
        // The panel maker is handed the targets and the button callback; both are stored in the
        // probe before the panel is returned.
        board = runtime::make<MemoryGame>(harness.setup(), std::move(*AssetList::parse(testing::memoryBoard(CARDS))),
                                          [this](const std::vector<std::string>& targets, auto onButton) {
                                              probe.targets = targets;
                                              probe.press = onButton;
                                              return std::make_unique<ProbePanel>(probe);
                                          });
        harness.game->root().addChild(board);
        board->listen(CustomEvents::SCENE_FINISHED, nullptr, [this] { onBoard.emplace_back("finished"); });
        board->listen(CustomEvents::BUTTON_CLICKED, nullptr, [this] { onBoard.emplace_back("click"); });
    }

    MemoryCard& card(int index) const { return *board->cards()[index]; }
    // True while at least one card takes taps, which is how tests tell that the board is ready for
    // a try.
    bool armed() const
    {
        const auto& cards = board->cards();
        return std::any_of(cards.begin(), cards.end(), [](const auto& c) { return c->armed(); });
    }
    bool waitForPicks()
    {
        return harness.advanceUntil([this] { return armed(); }, PATIENCE);
    }
    void tapCards(const std::vector<int>& cards)
    {
        for (int index : cards) {
            harness.tap(card(index));
        }
    }
    /// A card that is neither found nor among the panel's three.
    int stranger() const
    {
        // The loop has no upper bound and relies on the board holding more unfound cards than the
        // three shown. A place below zero is no target at all; 3 or more is a target whose turn
        // comes later.
        for (int index = 0;; ++index) {
            const int place = board->round().targetPlace(index);
            if (!board->round().found(index) && (place < 0 || place >= 3)) {
                return index;
            }
        }
    }
    /// Finds every target, as a player who remembers them all.
    bool playToWin()
    {
        while (!board->round().done()) {
            // Copied before the try, because a right try takes these three off the front of the
            // targets.
            const auto three = shown();
            if (!waitForPicks()) {
                return false;
            }
            tapCards(three);
            // The first card's destruction marks the end of the try; going on earlier would read
            // the round in the middle of its animation.
            if (!harness.advanceUntil([&] { return card(three[0]).destroyed(); }, PATIENCE)) {
                return false;
            }
        }
        return true;
    }
    // Needs at least three targets left, so call it only while the round is not done.
    std::vector<int> shown() const
    {
        const auto& targets = board->round().targets();
        return {targets.begin(), targets.begin() + 3};
    }

    MiniGameHarness harness;
    PanelProbe probe;
    runtime::Ref<MemoryGame> board;
    std::vector<std::string> onBoard;
};

TEST(MemoryGame, TwelveTargetsFoundByTapsWinStopTheClockAndEndOnce)
{
    MemoryFixture fixture;
    EXPECT_EQ(fixture.board->round().targets().size(), 12U) << "whatever the last round left";
    EXPECT_EQ(fixture.probe.targets.size(), 12U);
    EXPECT_EQ(fixture.card(0).x(), 0) << "cards start where the board puts them";
    auto& constants = fixture.harness.game->constants;
    // The clock has to be running first, or the later check that the win stops it would prove
    // nothing.
    fixture.harness.game->ticker().startTime();

    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(fixture.waitForPicks()) << "round " << round;
        auto three = fixture.shown();
        // Taps the three in a different order from round to round: 0 1 2, then 1 2 0, then 2 0 1,
        // then 0 1 2 again.
        std::rotate(three.begin(), three.begin() + round % 3, three.end());
        fixture.tapCards(three);
        EXPECT_FALSE(fixture.armed()) << "a try in flight takes no taps";
        ASSERT_TRUE(fixture.harness.advanceUntil([&] { return fixture.card(three[0]).destroyed(); }, PATIENCE));
        if (round == 0) {
            EXPECT_TRUE(fixture.card(three[1]).destroyed() && fixture.card(three[2]).destroyed());
        }
    }
    EXPECT_EQ(fixture.board->outcome(), Outcome::Won);
    EXPECT_TRUE(fixture.harness.game->ticker().isStop()) << "the clock stops at the last right try";
    // Slots are cleared from first to last in each round, whatever order the cards were tapped in.
    EXPECT_EQ(fixture.probe.takenOff, (std::vector<int>{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2}));
    // Each of the four right tries is worth 30 points, 120 in all.
    EXPECT_EQ(constants.TEMP_SCORE_POINTS, 4 * 30);
    EXPECT_EQ(fixture.harness.game->tweens().defaultOverwrite(), runtime::Overwrite::byProperty)
        << "the board's tween rules stay its own";

    fixture.probe.seconds = 3;  // what the countdown shows later must not count
    fixture.harness.advance(MemoryGame::FINISH_SECONDS + 0.1);
    fixture.harness.advance(30);
    EXPECT_EQ(std::count(fixture.harness.heard.begin(), fixture.harness.heard.end(), "SCENE_FINISHED"), 1);
    // Still the 120 the panel showed at the winning try and not the 3 set afterwards, so the time
    // is taken at the win.
    EXPECT_EQ(constants.TIME_TO_POINTS, 120);
    // 120 of 150 seconds is above 61 per cent: three stars.
    fixture.board->checkStarsInButton(3);
    EXPECT_EQ(fixture.harness.record().sceneInfo[3].starsNum, 3U);
}

TEST(MemoryGame, TheSecondWrongTryInARowGathersAndDealsAnew)
{
    MemoryFixture fixture;
    ASSERT_TRUE(fixture.waitForPicks());
    auto three = fixture.shown();
    fixture.harness.tap(fixture.card(three[0]));
    // The same card again: the tap is ignored and the try still holds one pick.
    fixture.harness.tap(fixture.card(three[0]));
    EXPECT_EQ(fixture.board->round().picks().size(), 1U) << "a card is picked once a try";

    // With one card already picked, these two fill the try, and the stranger makes it wrong.
    fixture.tapCards({three[1], fixture.stranger()});
    ASSERT_TRUE(fixture.waitForPicks());
    EXPECT_EQ(fixture.board->round().wrongInARow(), 1);

    fixture.tapCards({three[0], three[1], fixture.stranger()});
    // Before a new deal the cards gather at 512, 300; card 0 reaching that point shows that the
    // gathering took place.
    const bool gathered = fixture.harness.advanceUntil(
        [&] { return fixture.card(0).x() == 512 && fixture.card(0).y() == 300; }, PATIENCE);
    EXPECT_TRUE(gathered);
    ASSERT_TRUE(fixture.waitForPicks());
    EXPECT_EQ(fixture.board->round().wrongInARow(), 0);
    // Card 0 has left the gathering point again, so the cards were dealt out and not just
    // collected.
    EXPECT_NE((runtime::Point{fixture.card(0).x(), fixture.card(0).y()}), (runtime::Point{512, 300}));
}

TEST(MemoryGame, AfterTheTimeRunsOutNoCardTakesATapAndTheBoardCannotBeWon)
{
    MemoryFixture fixture;
    ASSERT_TRUE(fixture.waitForPicks());
    const auto three = fixture.shown();
    // Two picks leave a try open, so the tap after the timeout is the one that would have
    // completed it.
    fixture.tapCards({three[0], three[1]});
    fixture.harness.game->bus().post(CustomEvents::TIME_END);
    EXPECT_FALSE(fixture.armed());
    fixture.harness.tap(fixture.card(three[2]));
    fixture.harness.advance(PATIENCE);
    EXPECT_FALSE(fixture.card(three[0]).destroyed());
    EXPECT_EQ(fixture.board->outcome(), Outcome::TimedOut);
    // Other words may have been heard, so only the finish is ruled out.
    EXPECT_TRUE(std::none_of(fixture.harness.heard.begin(), fixture.harness.heard.end(),
                             [](const std::string& word) { return word == "SCENE_FINISHED"; }));
}

TEST(MemoryGame, FernhollowsPanelSkipEndsTheBoardAtOnceFromItsHomes)
{
    MemoryFixture fixture(fernhollowMiniGames());
    // The home depends on the card's size, so it is worked out from the card itself.
    const runtime::Point home = fernhollowMiniGames().homes.home(0, fixture.card(0).size());
    EXPECT_EQ((runtime::Point{fixture.card(0).x(), fixture.card(0).y()}), home) << "cards start on their homes";
    // A button the board has no use for here must not end it or send anything.
    fixture.probe.press("hint_btn");
    EXPECT_TRUE(fixture.onBoard.empty());
    fixture.probe.press("skip_btn");
    // The second press comes after the board has settled and must not finish it again.
    fixture.probe.press("skip_btn");
    EXPECT_EQ(fixture.onBoard, std::vector<std::string>{"finished"});
    EXPECT_EQ(fixture.board->outcome(), Outcome::Skipped);
}

TEST(MemoryGame, LeavingDuringTheDealTheShowOrTheWinLeavesNothingRunning)
{
    // Moments from the board's arrival; the last is the wait after the winning try.
    for (double moment : {0.3, 4.0, 9.0, -1.0}) {
        MemoryFixture fixture;
        if (moment < 0) {
            ASSERT_TRUE(fixture.playToWin());
            // Halfway through the wait, when the win stands but its finish has not been sent.
            fixture.harness.advance(MemoryGame::FINISH_SECONDS / 2);
        } else {
            fixture.harness.advance(moment);
        }
        fixture.board->destroy();
        // The board must destroy its panel along with itself.
        EXPECT_TRUE(fixture.probe.destroyed);
        EXPECT_EQ(fixture.harness.scheduler.liveTweens(), 0) << moment;
        EXPECT_EQ(fixture.harness.scheduler.liveTimers(), 0) << moment;
        EXPECT_EQ(fixture.harness.game->layers().numChildren(), 0);
        fixture.harness.advance(PATIENCE);
        // Nothing may be heard even long afterwards, so a finish that was waiting has to be
        // cancelled by destroy.
        EXPECT_TRUE(fixture.harness.heard.empty()) << moment;
    }
}

TEST(MemoryGame, TheRoundsPanelShowsTheTargetsTakesThemOffAndLendsItsCountdown)
{
    MiniGameHarness harness;
    RoundTable table;
    table.storyCountdown = true;
    table.slots.timeBar = slotBarSpec();
    // The real panel maker in place of the probe, so the board and the panel are tested together.
    auto board = runtime::make<MemoryGame>(harness.setup(), std::move(*AssetList::parse(testing::memoryBoard(CARDS))),
                                           roundPanels(*harness.game, table, RoundRoad{}));
    harness.game->root().addChild(board);
    auto* panel = dynamic_cast<ThreeSlotPanel*>(harness.game->root().childByName("panel"));
    ASSERT_TRUE(panel) << "the panel lies on the game's root, above the board";
    EXPECT_EQ(panel->itemsLeft(), 12);
    ASSERT_TRUE(panel->timerTextField());

    harness.advance(3);
    while (!board->round().done()) {
        // A copy, because the targets change under a reference once the try is judged right.
        const std::vector<int> three(board->round().targets().begin(), board->round().targets().begin() + 3);
        ASSERT_TRUE(harness.advanceUntil([&] { return board->cards()[three[0]]->armed(); }, PATIENCE));
        for (int card : three) {
            harness.tap(*board->cards()[card]);
        }
        ASSERT_TRUE(harness.advanceUntil([&] { return board->cards()[three[0]]->destroyed(); }, PATIENCE));
    }
    EXPECT_EQ(panel->itemsLeft(), 0);
    // Read before the finishing wait: the points must match what the countdown showed at the win.
    const int left = panel->timerTextField()->secondsLeft();
    harness.advance(MemoryGame::FINISH_SECONDS + 0.1);
    EXPECT_EQ(harness.game->constants.TIME_TO_POINTS, left);
    board->destroy();
    // The panel hangs on the root and not on the board, so it would stay on screen if destroy did
    // not take it off.
    EXPECT_EQ(harness.game->root().childByName("panel"), nullptr);
}

TEST(AssetListMiniGames, ArtThatIsMissingIsToldAndLeadsBackToTheMenu)
{
    std::string board = testing::memoryBoard(CARDS);
    // Replaces the first match only, so a single card loses its picture while the others keep
    // theirs.
    board.replace(board.find("item_hud"), std::string("item_hud").size(), "lost_item_hud");
    const auto empty = [] { return std::move(*AssetList::parse("<data/>")); };
    struct Case {
        // A function and not a list, so that each game is given a fresh list of its own.
        std::function<AssetList()> list;
        bool memory;
        std::string lost;
    };
    // Covers both games twice, once with a picture that cannot be found and once with a list that
    // holds nothing.
    const Case cases[] = {{[&] { return std::move(*AssetList::parse(board)); }, true, "lost_item_hud"},
                          {[] { return testing::puzzleList(false, 99); }, false, "deco_99_0"},
                          {empty, true, "its cards"},
                          {empty, false, "its photo"}};
    for (const Case& c : cases) {
        MiniGameHarness harness;
        runtime::Ref<BaseMiniGame> game;
        if (c.memory) {
            game = runtime::make<MemoryGame>(harness.setup(), c.list(), MemoryPanelMaker{});
        } else {
            game = runtime::make<SwapPuzzle>(harness.setup(), c.list());
        }
        harness.game->root().addChild(game);
        // Nothing is told during building or adding; the way back to the menu comes with the first
        // advance of time.
        EXPECT_TRUE(harness.heard.empty());
        harness.advance(0.1);
        EXPECT_EQ(harness.heard, std::vector<std::string>{"click onMenu"}) << c.lost;
        ASSERT_EQ(harness.logged.size(), 1U);
        EXPECT_NE(harness.logged[0].find(c.lost), std::string::npos) << harness.logged[0];
        harness.advance(30);
        EXPECT_EQ(harness.heard.size(), 1U) << "nothing of it plays";
    }
}

}  // namespace
}  // namespace games
