/*
 * Feeds raw pointer, key, wheel and life cycle input to a stage and checks the events that come
 * out. The fixture stamps the input with nowMs, a clock that stands still until a test moves it.
 * watch() makes nodes append what they hear to one shared list, so the expected lists also fix the
 * order across objects. Input depends on what earlier input left behind, such as the pressed
 * object, the drag, the focus and the last click, so the steps of a test can't be reordered.
 */
#include "runtime/display/InputRouter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/FakeWindow.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/FocusEvent.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/input/StageEvents.h"

namespace runtime {
namespace {

using testing::FakeWindow;

Ref<Sprite> button(const std::string& name, Rect area)
{
    auto sprite = make<Sprite>();
    sprite->setName(name);
    sprite->graphics().beginFill(0x808080);
    sprite->graphics().drawRect(area.x, area.y, area.width, area.height);
    return sprite;
}

class InputRouterTest : public ::testing::Test {
protected:
    // The stage is built with the fixture, before this runs, when the window still has its default
    // size and a density of 1.
    void SetUp() override { window.resize(512, 300, 2); }  // 1024x600 pixels: one pixel per stage unit

    void pointer(PointerPhase phase, double x, double y, int id = 0)
    {
        stage->handleInput(PointerInput{phase, x, y, id, false}, nowMs);
    }
    void tap(double x, double y)
    {
        pointer(PointerPhase::Press, x, y);
        pointer(PointerPhase::Release, x, y);
    }
    void key(Key which, bool down = true) { stage->handleInput(KeyInput{which, down, 0}, nowMs); }

    /// Records "word@name" for each mouse or key word heard on `node` (bubbled ones included).
    void watch(DisplayObject& node, std::initializer_list<std::string_view> words)
    {
        for (auto word : words) {
            // The handler refers to the fixture and the node, so both must be alive when an event
            // arrives. An event that bubbled up gets its target's name appended, as in
            // "click@stage<ok".
            node.listen(word, &node, [this, &node](Event& event) {
                const auto* target = dynamic_cast<DisplayObject*>(event.target());
                heard.push_back(event.type() + "@" + nameOf(&node) + (target == &node ? "" : "<" + nameOf(target)));
            });
        }
    }

    std::string nameOf(const DisplayObject* node) const
    {
        return node == stage.get() ? "stage" : node ? node->name() : "?";
    }

    FakeWindow window;
    Ref<Stage> stage = make<Stage>(window);
    std::vector<std::string> heard;
    double nowMs = 1000;
};

TEST_F(InputRouterTest, ATapPressesReleasesAndClicksBubblingToTheStage)
{
    auto panel = button("panel", {0, 0, 400, 400});
    auto ok = button("ok", {100, 100, 50, 50});
    panel->addChild(ok);
    stage->addChild(panel);
    watch(*ok, {MouseEvents::MOUSE_DOWN, MouseEvents::MOUSE_UP, MouseEvents::CLICK});
    watch(*stage, {MouseEvents::CLICK});
    Point local;
    ok->listen<MouseEvent>(MouseEvents::CLICK, ok.get(), [&](MouseEvent& event) { local = event.localPoint(); });
    // Moves ok's square to x 110 to 160, so the stage point (120, 110) is (110, 110) in its own
    // coordinates, which is what localPoint() must give.
    ok->setPosition(10, 0);

    tap(120, 110);
    EXPECT_EQ(heard, (std::vector<std::string>{"mouseDown@ok", "mouseUp@ok", "click@ok", "click@stage<ok"}));
    EXPECT_EQ(local, (Point{110, 110}));
}

TEST_F(InputRouterTest, APressThatMovesOrDragsNeverEndsInAClick)
{
    auto item = button("item", {0, 0, 100, 100});
    stage->addChild(item);
    watch(*item, {MouseEvents::CLICK});

    pointer(PointerPhase::Press, 10, 10);
    // One past the slop. Coming back to the start before the release doesn't bring the click back.
    pointer(PointerPhase::Move, 10 + InputRouter::CLICK_SLOP + 1, 10);
    pointer(PointerPhase::Release, 10, 10);
    EXPECT_TRUE(heard.empty());

    // A drag begun on the press follows the pointer within its limits, keeping the grip.
    item->listen(MouseEvents::MOUSE_DOWN, item.get(), [&] { item->startDrag(false, Rect{0, 0, 50, 0}); });
    // The release at (70, 20) lands on the item, which by then spans 50 to 150, so the item hears
    // it and ends its own drag.
    item->listen(MouseEvents::MOUSE_UP, item.get(), [&] { item->stopDrag(); });
    // The grip is at 20, and the limits allow x from 0 to 50 with y held at 0. A pointer at 22
    // puts the item at 2; one at 200 asks for 180 and gets 50.
    pointer(PointerPhase::Press, 20, 20);
    pointer(PointerPhase::Move, 22, 40);
    EXPECT_EQ(item->x(), 2);
    EXPECT_EQ(item->y(), 0);
    pointer(PointerPhase::Move, 200, 20);
    EXPECT_EQ(item->x(), 50);
    pointer(PointerPhase::Release, 70, 20);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(stage->dragged(), nullptr);
    pointer(PointerPhase::Move, 90, 20);
    EXPECT_EQ(item->x(), 50);
}

TEST_F(InputRouterTest, DoubleClicksComeOnlyToObjectsThatAskAndWithinTheirTime)
{
    auto scene = button("scene", {0, 0, 1024, 600});
    auto item = button("item", {100, 100, 50, 50});
    scene->addChild(item);
    stage->addChild(scene);
    watch(*scene, {MouseEvents::CLICK, MouseEvents::DOUBLE_CLICK});

    tap(10, 10);
    tap(10, 10);
    EXPECT_EQ(heard, (std::vector<std::string>{"click@scene", "click@scene"}));
    heard.clear();

    scene->setDoubleClickEnabled(true);
    // Puts the next tap out of reach of the two before it, so that it counts as a plain first
    // click.
    nowMs += 1000;
    tap(10, 10);
    // Just inside the time, so the second tap is heard as doubleClick in place of click. The next
    // gap is 10 ms too long and the last tap hits another object, so both are plain clicks again.
    nowMs += InputRouter::DOUBLE_CLICK_MS - 10;
    tap(10, 10);
    nowMs += InputRouter::DOUBLE_CLICK_MS + 10;
    tap(10, 10);
    nowMs += 100;
    tap(120, 120);  // another object
    EXPECT_EQ(heard, (std::vector<std::string>{"click@scene", "doubleClick@scene", "click@scene", "click@scene<item"}));
}

TEST_F(InputRouterTest, OverOutAndRollsFollowThePointerAndTheHandCursorWhoWantsIt)
{
    auto panel = button("panel", {0, 0, 400, 400});
    auto ok = button("ok", {100, 100, 50, 50});
    ok->setHandCursor(true);
    panel->addChild(ok);
    stage->addChild(panel);
    for (auto* node : {static_cast<DisplayObject*>(panel.get()), static_cast<DisplayObject*>(ok.get())}) {
        watch(*node, {MouseEvents::MOUSE_OVER, MouseEvents::MOUSE_OUT, MouseEvents::ROLL_OVER, MouseEvents::ROLL_OUT});
    }

    pointer(PointerPhase::Move, 10, 10);
    EXPECT_EQ(heard, (std::vector<std::string>{"mouseOver@panel", "rollOver@panel"}));
    heard.clear();
    pointer(PointerPhase::Move, 110, 110);
    // When the pointer goes from panel to its child, panel hears mouseOut and then ok's mouseOver
    // bubbling up, but no rollOut, because the pointer is still within its subtree. Rolls don't
    // bubble, so rollOver is heard on ok alone.
    EXPECT_EQ(heard, (std::vector<std::string>{"mouseOut@panel", "mouseOver@ok", "mouseOver@panel<ok", "rollOver@ok"}));
    EXPECT_EQ(window.cursor(), Cursor::Hand);
    heard.clear();
    pointer(PointerPhase::Move, 600, 10);
    EXPECT_EQ(heard, (std::vector<std::string>{"mouseOut@ok", "mouseOut@panel<ok", "rollOut@ok", "rollOut@panel"}));
    EXPECT_EQ(window.cursor(), Cursor::Arrow);
}

TEST_F(InputRouterTest, KeysGoToTheFocusThenTheStageWithCancellableDefaults)
{
    auto field = button("field", {0, 0, 10, 10});
    stage->addChild(field);
    watch(*field, {KeyboardEvents::KEY_DOWN, FocusEvents::FOCUS_IN, FocusEvents::FOCUS_OUT});
    watch(*stage, {KeyboardEvents::KEY_DOWN});
    int backs = 0;
    stage->setBackAction([&] { ++backs; });

    key(Key::Enter);
    // Without a focus, the first Enter went straight to the stage; from here on a key goes to
    // field and bubbles up.
    stage->setFocus(field.get());
    key(Key::Enter);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"keyDown@stage", "focusIn@field", "keyDown@field", "keyDown@stage<field"}));
    key(Key::Back);
    // The release must not run the back action a second time.
    key(Key::Back, false);
    EXPECT_EQ(backs, 1);
    field->listen<KeyboardEvent>(KeyboardEvents::KEY_DOWN, field.get(), [](KeyboardEvent& event) {
        if (event.key() == Key::FullScreen || event.key() == Key::Back) {
            // Stops the stage's own response: backs stays at 1 and the window doesn't go to full
            // screen.
            event.preventDefault();
        }
    });
    key(Key::Back);
    key(Key::FullScreen);
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(window.fullScreen());
    // Leaving the stage takes the focus away; keys go to the stage again and the default runs.
    field->removeFromParent();
    EXPECT_EQ(stage->focus(), nullptr);
    key(Key::FullScreen);
    EXPECT_TRUE(window.fullScreen());
}

TEST_F(InputRouterTest, AWheelReachesTheObjectUnderThePointerAndBubbles)
{
    auto panel = button("panel", {0, 0, 400, 400});
    auto list = button("list", {100, 100, 200, 200});
    panel->addChild(list);
    stage->addChild(panel);
    watch(*list, {MouseEvents::MOUSE_WHEEL});
    watch(*panel, {MouseEvents::MOUSE_WHEEL});
    watch(*stage, {MouseEvents::MOUSE_WHEEL});
    double notches = 0;
    Point local;
    list->listen<MouseEvent>(MouseEvents::MOUSE_WHEEL, list.get(), [&](MouseEvent& event) {
        notches = event.notches;
        local = event.localPoint();
    });
    list->setPosition(10, 0);

    // No pointer move comes first, since wheel input brings its own position. The second one
    // misses panel and goes to the stage alone, so notches keeps the -2.
    stage->handleInput(WheelInput{150, 120, -2}, nowMs);
    stage->handleInput(WheelInput{600, 500, 1}, nowMs);
    EXPECT_EQ(heard, (std::vector<std::string>{"mouseWheel@list", "mouseWheel@panel<list", "mouseWheel@stage<list",
                                               "mouseWheel@stage"}));
    EXPECT_EQ(notches, -2);
    EXPECT_EQ(local, (Point{140, 120}));
}

TEST_F(InputRouterTest, TheLifeCycleReachesTheStage)
{
    watch(*stage, {StageEvents::ACTIVATE, StageEvents::DEACTIVATE, StageEvents::EXIT});
    for (auto what : {LifeCycle::Deactivate, LifeCycle::Activate, LifeCycle::Exit}) {
        stage->handleInput(LifeCycleInput{what}, nowMs);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"deactivate@stage", "activate@stage", "exit@stage"}));
}

TEST_F(InputRouterTest, AClickHandlerThatRemovesItsOwnScreenCarriesOn)
{
    auto screen = button("screen", {0, 0, 400, 400});
    auto close = button("close", {10, 10, 50, 50});
    screen->addChild(close);
    stage->addChild(screen);
    Weak<DisplayObject> screenAlive = screen;
    bool afterwards = false;
    close->listen(MouseEvents::CLICK, close.get(), [&] {
        // Takes screen off the tree and then drops the test's reference, in the middle of the
        // dispatch. The target has to stay alive until the event is through, since the second
        // handler still runs and the stage's handler reads the target's name.
        screen->removeFromParent();
        screen.reset();
    });
    close->listen(MouseEvents::CLICK, close.get(), [&] { afterwards = true; });
    // From here on the test holds no reference to close that could keep it alive by accident.
    close.reset();
    watch(*stage, {MouseEvents::CLICK});
    tap(20, 20);
    EXPECT_TRUE(afterwards);
    EXPECT_EQ(heard, (std::vector<std::string>{"click@stage<close"}));
    // Once the dispatch is over no reference may linger, and the next tap at the same place
    // reaches the stage.
    EXPECT_TRUE(screenAlive.expired());
    tap(20, 20);
    EXPECT_EQ(heard.back(), "click@stage");
}

}  // namespace
}  // namespace runtime
