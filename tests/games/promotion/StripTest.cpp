/*
 * Runs a real strip on a fake window, with pictures from a loopback server and pointer input sent
 * through the stage. games() puts the pictures on the server, build() waits until the strip and
 * its slots are ready, and the helpers then tap, drag or let time pass. Two kinds of time are kept
 * apart: tweens progress in advance(), which steps the scheduler, and loads and probes progress in
 * world.turnUntil(). A test that needs both must call both.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "games/promotion/AdVerroNativeButton.h"
#include "games/promotion/AdVerroSlot.h"
#include "games/promotion/AdVerroSlotsContainerX2.h"
#include "games/promotion/PromotionServer.h"
#include "runtime/display/FakeWindow.h"
#include "runtime/display/Stage.h"
#include "runtime/input/InputEvent.h"
#include "runtime/text/TextFixtures.h"
#include "runtime/time/Scheduler.h"
#include "runtime/time/Tweens.h"

namespace games::testing {
namespace {

// The distance between neighbouring places: the game at place n lies at x = n * PITCH inside the
// strip. Scrolling right makes scrollX() negative, so -PITCH brings place 1 to the left edge.
constexpr double PITCH = AdVerroSlot::SLOT_WIDTH;

/// A strip of `count` games on a stage at its origin, each game's Play handler recording its index.
class StripTest : public ::testing::Test {
protected:
    // Declared before the strip and so destroyed after it, as are the tweens and the stage; the
    // strip's view refers to the promotion and the tweens.
    PromotionServer world;
    runtime::Scheduler scheduler;
    runtime::Tweens tweens{scheduler};
    runtime::testing::FakeWindow window;
    runtime::Ref<runtime::Stage> stage = runtime::make<runtime::Stage>(window);
    runtime::Ref<AdVerroSlotsContainerX2> strip;
    std::vector<int> played;

    // The index ends both the title and the link, so game3 links to com.example.game3 by default.
    // expectInStep() relies on these titles to tell which game a slot shows.
    std::vector<AdVerroData> games(int count, const std::string& link = "com.example.game")
    {
        std::vector<AdVerroData> list;
        for (int index = 0; index < count; ++index) {
            const std::string name = "game" + std::to_string(index);
            list.emplace_back(AdVerroData::Fields{"Sorvani", true, name, "puzzle", name + ".png", "play_now_button.png",
                                                  link + std::to_string(index)});
            world.serve("Sorvani/" + name + ".png", pngBytes(328, 328));
        }
        return list;
    }

    void build(std::vector<AdVerroData> list, Connection connection = Connection::ONLINE)
    {
        // The promotion is made once, so a test can build several strips in turn on the same
        // world.
        if (!world.adVerro) {
            world.make(connection);
            // Probed, it starts unknown, and so offline: the pictures of these games are on the server only.
            ASSERT_TRUE(world.turnUntil([&] { return world.adVerro->internetConnectionAvailable(); }));
        }
        // Each handler records the index of the game, not of the slot object, which reveals a
        // recycled slot that kept its former game's handler.
        std::vector<std::function<void()>> handlers;
        for (std::size_t index = 0; index < list.size(); ++index) {
            handlers.emplace_back([this, index] { played.push_back(static_cast<int>(index)); });
        }
        // There are fewer slot objects than games in a long strip: seven games share four, and
        // waiting for seven would never end well.
        const std::size_t slots = std::min<std::size_t>(list.size(), AdVerroSlotsContainerX2::MOST_SLOTS);
        strip = runtime::make<AdVerroSlotsContainerX2>(
            PromotionView{*world.adVerro, tweens, runtime::testing::shippedFonts()}, std::move(list),
            std::move(handlers));
        stage->addChild(strip);
        ASSERT_TRUE(world.turnUntil([&] { return strip->built() && allBuilt(slots); }));
    }

    bool allBuilt(std::size_t count) const
    {
        // The count is compared first because all_of holds for an empty list, which would pass a
        // strip whose slots do not exist yet.
        if (strip->slots().size() != count) {
            return false;
        }
        return std::all_of(strip->slots().begin(), strip->slots().end(), [](const auto& s) { return s->built(); });
    }

    void advance(double ms)
    {
        const double until = scheduler.nowMs() + ms;
        while (scheduler.nowMs() < until) {
            // Time moves in frames of a sixtieth of a second, and the last step is cut short to
            // land exactly on `until`.
            scheduler.advanceTo(std::min(until, scheduler.nowMs() + 1000.0 / 60));
        }
    }
    void pointer(runtime::PointerPhase phase, double x, double y = 80)
    {
        // Events carry the scheduler's time, so a whole tap or drag takes no time unless the test
        // calls advance() in between.
        stage->handleInput(runtime::PointerInput{phase, x, y}, scheduler.nowMs());
    }
    void tap(const runtime::DisplayObject& object)
    {
        // Asks the stage for a point where the object can really be hit, so a covered or
        // scrolled-away button fails the test instead of being clicked through.
        const auto at = stage->reachablePoint(object);
        ASSERT_TRUE(at) << object.name() << " cannot be reached";
        pointer(runtime::PointerPhase::Press, at->x, at->y);
        pointer(runtime::PointerPhase::Release, at->x, at->y);
    }
    void drag(double fromX, double toX)
    {
        pointer(runtime::PointerPhase::Press, fromX);
        // The whole distance arrives in one move, so the strip must cope with a step longer than a
        // slot.
        pointer(runtime::PointerPhase::Move, toX);
        pointer(runtime::PointerPhase::Release, toX);
    }

    /// Every slot object shows the game of its place, and the slots in view are two neighbours.
    void expectInStep(int gameCount) const
    {
        for (const auto& slot : strip->slots()) {
            const int place = static_cast<int>(std::lround(slot->x() / PITCH));
            ASSERT_TRUE(slot->currentData());
            EXPECT_EQ(slot->currentData()->gameTitle(), "game" + std::to_string(place)) << "at x " << slot->x();
        }
        // At scrollX() = -PITCH the quotient should be 1; the tiny addition keeps a rounding error
        // such as 0.9999999999 from being floored to 0. Then places 1 and 2 must be covered, and
        // the loop's second condition skips a place past the last game.
        const int first = static_cast<int>(std::floor(-strip->scrollX() / PITCH + 1e-9));
        for (int shown = first; shown <= first + 1 && shown < gameCount; ++shown) {
            const bool covered = std::any_of(strip->slots().begin(), strip->slots().end(),
                                             [&](const auto& s) { return std::lround(s->x() / PITCH) == shown; });
            EXPECT_TRUE(covered) << "no slot object at place " << shown << " for x " << strip->scrollX();
        }
    }
};

TEST_F(StripTest, SlotsArrowsAndDraggingFollowTheNumberOfGames)
{
    for (int count : {0, 1, 2, 3, 4, 5, 7}) {
        SCOPED_TRACE(count);
        played.clear();
        build(games(count));
        // Two slots fit in view, so a third game is the first that needs arrows and dragging.
        const bool scrolls = count > 2;
        EXPECT_EQ(strip->slots().size(), static_cast<std::size_t>(std::min(count, 4)));
        EXPECT_FALSE(strip->leftArrow()->visible());
        EXPECT_EQ(strip->rightArrow()->visible(), scrolls);
        drag(700, 200);
        // The drag asks for 500 to the left, but the strip may move only as far as the games
        // beyond the first two: one pitch for three games, five for seven. The value nearer to
        // zero wins.
        EXPECT_EQ(strip->scrollX(), scrolls ? std::max(-500.0, -(count - 2) * PITCH) : 0);
        // Ends this strip, its listeners and loads before the next count builds another on the
        // same stage.
        strip->destroy();
    }
}

TEST_F(StripTest, ArrowMovesRecycleSlotObjectsWithTheirGamesAndHandlers)
{
    build(games(5));
    // Points at one slot object for the whole test, to follow it while its place and game change.
    AdVerroSlot* first = strip->slots().front().get();
    tap(*strip->rightArrow());
    tap(*strip->rightArrow());
    advance(100);
    tap(*strip->rightArrow());
    advance(200);
    EXPECT_EQ(strip->scrollX(), -PITCH) << "clicks during the arrow's own move are ignored";
    // The four objects covered places 0 to 3. One step to the right leaves place 0 out of view, so
    // its object moves on to place 4 and takes game4.
    EXPECT_EQ(first->x(), 4 * PITCH);
    EXPECT_EQ(first->currentData()->gameTitle(), "game4");
    ASSERT_TRUE(world.turnUntil([&] { return first->built(); }));
    // Out of view, so clicked directly.
    runtime::Event click("click");
    first->playNowButton()->post(click);
    // slots() follows the places, not the age of the objects: its front is now the slot of game1,
    // hence the 1 after the 4.
    tap(*strip->slots()[0]->playNowButton());
    EXPECT_EQ(played, (std::vector<int>{4, 1}));

    // Moving back recycles the same object the other way, from place 4 to place 0, and its picture
    // must load again before Play can be tapped.
    tap(*strip->leftArrow());
    advance(200);
    EXPECT_EQ(strip->scrollX(), 0);
    EXPECT_FALSE(strip->leftArrow()->visible());
    EXPECT_EQ(first->x(), 0);
    EXPECT_EQ(first->currentData()->gameTitle(), "game0");
    ASSERT_TRUE(world.turnUntil([&] { return first->built(); }));
    tap(*first->playNowButton());
    EXPECT_EQ(played.back(), 0);
}

TEST_F(StripTest, ALeftMoveGoesBackToThePreviousBoundaryAndTheOtherArrowFinishesAMove)
{
    build(games(5));
    // Starts between two boundaries. The left arrow must stop at 0, the boundary before, and not
    // travel a full pitch from -100.
    strip->changeSlot(-100);
    tap(*strip->leftArrow());
    advance(100);
    EXPECT_GT(strip->scrollX(), -100);
    EXPECT_LT(strip->scrollX(), 0);
    advance(100);
    EXPECT_EQ(strip->scrollX(), 0);
    EXPECT_FALSE(strip->leftArrow()->visible());

    strip->changeSlot(-PITCH);
    tap(*strip->rightArrow());
    advance(50);
    // The right move is still under way after 50 ms. It is completed to -2 * PITCH first, and the
    // left move then returns to -PITCH.
    tap(*strip->leftArrow());
    advance(200);
    EXPECT_EQ(strip->scrollX(), -PITCH) << "the right move is finished, then the left one goes back";
    tap(*strip->rightArrow());
    advance(200);
    EXPECT_EQ(strip->scrollX(), -2 * PITCH) << "both arrows work again";
    expectInStep(5);
}

TEST_F(StripTest, DraggingStopsAtEitherEndAndLongStepsKeepTheSlotsInStep)
{
    // Seven games, so that one drag step of 800 crosses two slot boundaries.
    build(games(7));
    // With seven games and two in view, five pitches lie to the left.
    const double end = -5 * PITCH;
    // The drags add up to -2400 + 800 - 150 + 1800 = 50, so the strip is back at 0 afterwards
    // whether or not the far end stopped it on the way.
    for (const auto& [from, to] : std::vector<std::pair<double, double>>{
             {900, 100}, {900, 100}, {900, 100}, {100, 900}, {500, 450}, {500, 400}, {100, 1000}, {100, 1000}}) {
        drag(from, to);
        EXPECT_GE(strip->scrollX(), end);
        EXPECT_LE(strip->scrollX(), 0);
        expectInStep(7);
    }
    EXPECT_EQ(strip->scrollX(), 0);
    drag(900, 50);
    drag(900, 50);
    drag(900, 50);
    EXPECT_EQ(strip->scrollX(), end);
    EXPECT_FALSE(strip->rightArrow()->visible());
    EXPECT_TRUE(strip->leftArrow()->visible());
    expectInStep(7);
}

TEST_F(StripTest, PlayOpensWebLinksInTheBrowserAndDoesNothingOffline)
{
    auto list = games(2, "https://games.example.com/");
    // The third game has a package id for a link, so the list mixes both kinds.
    list.push_back(games(3).back());
    build(list, Connection::PROBED);
    ASSERT_TRUE(world.turnUntil([&] { return world.adVerro->internetConnectionAvailable(); }));
    AdVerroNativeButton& web = *strip->slots()[0]->playNowButton();
    world.turnUntil([&] { return web.enabled(); });
    tap(web);
    EXPECT_EQ(world.browser.opened(), (std::vector<std::string>{"https://games.example.com/0"}));
    EXPECT_TRUE(played.empty()) << "a web link has no handler";

    world.setOnline(false);
    ASSERT_TRUE(world.turnUntil([&] { return !web.enabled(); }));
    EXPECT_FALSE(web.filters().empty()) << "a disabled Play button is grey";
    tap(web);
    // The second slot is a web link too; a count that stays at 1 shows that neither tap opened
    // anything offline.
    tap(*strip->slots()[1]->playNowButton());
    EXPECT_EQ(world.browser.opened().size(), 1u);

    world.setOnline(true);
    ASSERT_TRUE(world.turnUntil([&] { return web.enabled(); }));
    EXPECT_TRUE(web.filters().empty());
}

TEST_F(StripTest, AFailedPictureLeavesItsSlotEmptyAndFailedArrowsLeaveNoStrip)
{
    auto list = games(3);
    list[1] = AdVerroData({"Sorvani", true, "broken", "x", "nowhere.png", "play_now_button.png", "com.example.b"});
    // build() is not used here because it waits for every slot, and the broken one never gets
    // built.
    world.make(Connection::ONLINE);
    auto strip3 =
        runtime::make<AdVerroSlotsContainerX2>(PromotionView{*world.adVerro, tweens, runtime::testing::shippedFonts()},
                                               list, std::vector<std::function<void()>>{});
    ASSERT_TRUE(world.turnUntil([&] { return strip3->built() && strip3->slots()[2]->built(); }));
    world.turnUntil([&] { return world.told("nowhere.png"); });
    EXPECT_TRUE(world.told("Can't load assets ! " + world.base() + "Sorvani/nowhere.png"));
    EXPECT_TRUE(strip3->slots()[0]->built());
    EXPECT_FALSE(strip3->slots()[1]->built());

    PromotionServer bare;
    // Replaces only the left arrow with bytes that do not decode. The right arrow is still good,
    // so this shows that one failed arrow is enough to leave the strip without children.
    bare.serve("Resources/arrow_left.png", "not a picture");
    bare.make(Connection::ONLINE);
    auto none =
        runtime::make<AdVerroSlotsContainerX2>(PromotionView{*bare.adVerro, tweens, runtime::testing::shippedFonts()},
                                               games(3), std::vector<std::function<void()>>{});
    ASSERT_TRUE(bare.turnUntil([&] { return bare.told("Can't load assets !"); }));
    EXPECT_FALSE(none->built());
    EXPECT_EQ(none->numChildren(), 0);
}

TEST_F(StripTest, DestroyingWithdrawsLoadsDragsAndFollowing)
{
    build(games(5));
    // The press is left without a release, so the strip is destroyed in the middle of a drag.
    pointer(runtime::PointerPhase::Press, 600);
    // Passes the first boundary by 10, which recycles the front slot to game4. No turnUntil()
    // follows, so that picture's load is still pending when the strip is destroyed.
    strip->changeSlot(-PITCH - 10);
    EXPECT_GT(world.images().pending(), 0u) << "the recycled slot loads its new game";
    const std::size_t stageListeners = stage->listenerCount();
    strip->destroy();
    EXPECT_EQ(world.images().pending(), 0u);
    EXPECT_LT(stage->listenerCount(), stageListeners);
    EXPECT_EQ(world.adVerro->onInternetStatusChanged.listenerCount(), 0u);
    EXPECT_EQ(strip->parent(), nullptr);
    // The rest of the drag goes on without the strip; these events need only pass without reaching
    // it.
    pointer(runtime::PointerPhase::Move, 100);
    pointer(runtime::PointerPhase::Release, 100);
}

}  // namespace
}  // namespace games::testing
