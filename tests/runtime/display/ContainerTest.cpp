/*
 * Exercises the display tree through named boxes: child order and moves between parents, refused
 * cycles, stage events, object lifetime during delivery, and the stage's statistics. Handlers
 * append to a list as events arrive, so a test can compare the exact order of delivery. Where
 * lifetime matters, weak references show whether an object is gone once the tree and the test have
 * let go of it.
 */
#include "runtime/display/Container.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/display/Box.h"
#include "runtime/display/FakeWindow.h"
#include "runtime/display/Stage.h"

namespace runtime {
namespace {

using testing::Box;
using testing::FakeWindow;

// Lists the names in child order, so that one comparison checks both membership and order.
std::vector<std::string> names(const Container& container)
{
    std::vector<std::string> result;
    for (const auto& child : container.children()) {
        result.push_back(child->name());
    }
    return result;
}

Ref<Box> named(const std::string& name)
{
    auto box = make<Box>();
    box->setName(name);
    return box;
}

TEST(Container, KeepsOrderAndMovesAChildThatHadAnotherParent)
{
    auto first = make<Container>();
    auto second = make<Container>();
    auto a = named("a");
    auto b = named("b");
    auto c = named("c");
    first->addChild(a);
    first->addChild(b);
    first->addChildAt(c, 0);
    EXPECT_EQ(names(*first), (std::vector<std::string>{"c", "a", "b"}));

    // Moving c to index 2 turns c, a, b into a, b, c; the swap then gives b, a, c.
    first->setChildIndex(*c, 2);
    first->swapChildren(*a, *b);
    EXPECT_EQ(names(*first), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(first->childByName("a"), a.get());
    EXPECT_EQ(first->childIndex(*c), 2);

    // No explicit removal is needed: adding a child to a new parent takes it out of the old one,
    // which keeps a single parent per object.
    second->addChild(a);
    EXPECT_EQ(a->parent(), second.get());
    EXPECT_EQ(names(*first), (std::vector<std::string>{"b", "c"}));
    EXPECT_TRUE(second->contains(*a));
    EXPECT_FALSE(first->contains(*a));

    // Removing an object that is not a child returns null instead of throwing, while a successful
    // removal hands the reference back.
    EXPECT_EQ(first->removeChild(*a), nullptr);
    EXPECT_EQ(first->removeChildAt(0), b);
    EXPECT_EQ(b->parent(), nullptr);
}

TEST(Container, RefusesToHoldItselfOrAnAncestor)
{
    auto outer = make<Container>();
    auto inner = make<Container>();
    outer->addChild(inner);
    // Either call would close a loop in the tree, which walks up or down it could never leave. The
    // refused calls must also leave the child list as it was.
    EXPECT_THROW(inner->addChild(outer), std::invalid_argument);
    EXPECT_THROW(inner->addChild(inner), std::invalid_argument);
    EXPECT_EQ(inner->numChildren(), 0);
}

/// Records each stage event with the state that the hearer sees at that moment.
struct Journal {
    std::vector<std::string> lines;

    void watch(DisplayObject& node)
    {
        for (auto word : {DisplayEvents::ADDED, DisplayEvents::REMOVED, DisplayEvents::ADDED_TO_STAGE,
                          DisplayEvents::REMOVED_FROM_STAGE}) {
            // The node is both the listener's owner and captured by reference, and the journal is
            // captured by pointer, so the journal has to outlive any event the node may still
            // post.
            node.listen(word, &node, [this, &node](Event& event) {
                // The sign shows whether the node was on stage when the event arrived:
                // "screen:added+" means that it already was.
                lines.push_back(node.name() + ":" + event.type() + (node.onStage() ? "+" : "-"));
            });
        }
    }
};

TEST(Container, StageArrivalAndDepartureReachTheWholeSubtreeAtOnce)
{
    FakeWindow window;
    auto stage = make<Stage>(window);
    auto screen = named("screen");
    auto panel = named("panel");
    auto item = named("item");
    screen->addChild(panel);
    panel->addChild(item);
    // Watching starts after the subtree is built, so the events from assembling it do not appear
    // in the lines.
    Journal journal;
    for (auto* node : {static_cast<DisplayObject*>(screen.get()), static_cast<DisplayObject*>(panel.get()),
                       static_cast<DisplayObject*>(item.get())}) {
        journal.watch(*node);
    }
    // Every node is on stage before the first of them hears of it.
    item->listen(DisplayEvents::ADDED_TO_STAGE, item.get(), [&] { EXPECT_TRUE(screen->onStage()); });
    screen->listen(DisplayEvents::ADDED_TO_STAGE, screen.get(), [&] { EXPECT_EQ(item->stage(), stage.get()); });

    // Only the screen hears that it was added, as its children keep their parent. The arrival on
    // stage then goes to every node in the subtree, parent before child.
    stage->addChild(screen);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"screen:added+", "screen:addedToStage+", "panel:addedToStage+",
                                                       "item:addedToStage+"}));
    journal.lines.clear();
    // The minus signs below show that the whole subtree has already left the stage when the first
    // node hears of the removal.
    screen->removeFromParent();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"screen:removed-", "screen:removedFromStage-",
                                                       "panel:removedFromStage-", "item:removedFromStage-"}));
    journal.lines.clear();
    // Off stage, only the object itself hears that it was added.
    auto holder = named("holder");
    holder->addChild(screen);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"screen:added-"}));
}

TEST(Container, AHandlerThatTakesPartOfTheSubtreeAwayStopsItsStaleArrival)
{
    FakeWindow window;
    auto stage = make<Stage>(window);
    auto screen = named("screen");
    auto item = named("item");
    screen->addChild(item);
    Journal journal;
    journal.watch(*item);
    // The screen hears of its arrival before the item does, so this removal happens while the
    // item's own arrival is still pending.
    screen->listen(DisplayEvents::ADDED_TO_STAGE, screen.get(), [&] { item->removeFromParent(); });
    stage->addChild(screen);
    // No "addedToStage" line may appear, since the item is off stage by the time its turn would
    // come. It still hears that it left.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"item:removed-", "item:removedFromStage-"}));
}

TEST(Container, AClickHandlerMayDestroyItsOwnScreenAndCarryOn)
{
    FakeWindow window;
    auto stage = make<Stage>(window);
    auto screen = named("screen");
    auto button = named("button");
    screen->addChild(button);
    stage->addChild(screen);
    Weak<DisplayObject> screenAlive = screen;
    Weak<DisplayObject> buttonAlive = button;
    // From here the screen is held only by the stage, and the button by the screen once its own
    // reference is reset below. The handler thus removes the last lasting owners of both.
    screen.reset();
    bool carriedOn = false;
    button->listen("click", button.get(), [&](Event& event) {
        stage->removeChildren();
        // Both live until the outermost delivery ends, so the handler can still look at them.
        EXPECT_EQ(static_cast<DisplayObject*>(event.target())->name(), "button");
        carriedOn = true;
    });
    // The second argument makes the click bubble, so delivery has a path through ancestors that
    // the handler tears down.
    Event click{"click", true};
    // Taken before the reset, because posting must go through a pointer that does not itself keep
    // the button alive.
    DisplayObject* raw = button.get();
    button.reset();
    raw->post(click);
    EXPECT_TRUE(carriedOn);
    // Once post() has returned, nothing may hold the two objects any longer; a leftover reference
    // would show up here as a leak.
    EXPECT_TRUE(screenAlive.expired());
    EXPECT_TRUE(buttonAlive.expired());
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST(Container, ObjectsOnStageHearTheirOwnFramesAfterTheStage)
{
    FakeWindow window;
    auto stage = make<Stage>(window);
    auto onStage = named("on");
    auto offStage = named("off");
    stage->addChild(onStage);
    std::vector<std::string> heard;
    stage->listen(DisplayEvents::ENTER_FRAME, stage.get(), [&] { heard.push_back("stage"); });
    for (auto* node : {onStage.get(), offStage.get()}) {
        // Each box listens on itself, so the stage has to pass the frame on to objects that are on
        // it and skip the one never added.
        node->listen(DisplayEvents::ENTER_FRAME, node, [&heard, node] { heard.push_back(node->name()); });
    }
    stage->enterFrame(16);
    EXPECT_EQ(heard, (std::vector<std::string>{"stage", "on"}));
}

TEST(Container, StageCountsItsNodesAndTheirListeners)
{
    FakeWindow window;
    auto stage = make<Stage>(window);
    auto screen = named("screen");
    // These boxes have no reference outside the screen, so they die together with it.
    screen->addChild(named("a"));
    screen->addChild(named("b"));
    stage->addChild(screen);
    screen->listen("click", screen.get(), [] {});
    // Registered on the stage but owned by the screen, which ties its life to the screen and not
    // to the stage.
    stage->listen("enterFrame", screen.get(), [] {});
    // The stage counts itself: stage, screen, a and b make four.
    EXPECT_EQ(stage->stats().nodes, 4u);
    EXPECT_EQ(stage->stats().listeners, 2u);
    Weak<DisplayObject> alive = screen;
    screen->removeFromParent();
    screen.reset();
    EXPECT_TRUE(alive.expired());
    // A listener whose owner is gone no longer counts.
    EXPECT_EQ(stage->stats().nodes, 1u);
    EXPECT_EQ(stage->stats().listeners, 0u);
}

}  // namespace
}  // namespace runtime
