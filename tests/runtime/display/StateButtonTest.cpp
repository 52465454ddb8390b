/*
 * Drives state buttons with pointer input sent through the stage and checks which state each one
 * ends up in. A stage over a fake window finds what lies under the pointer, and the button under
 * it changes state, shows the matching art and reports clicks. The order of the pointer calls
 * matters, as each expectation depends on where the previous call left the pointer.
 */
#include "runtime/display/StateButton.h"

#include <gtest/gtest.h>

#include "runtime/display/CountingCompositor.h"
#include "runtime/display/FakeWindow.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"

namespace runtime {
namespace {

using testing::CountingCompositor;
using testing::FakeWindow;

Ref<Shape> art(std::uint32_t rgb, Rect area)
{
    auto shape = make<Shape>();
    shape->graphics().beginFill(rgb);
    shape->graphics().drawRect(area.x, area.y, area.width, area.height);
    return shape;
}

TEST(StateButton, ShowsItsStatesAsThePointerComesPressesAndGoesAndTakesInputOnItsHitState)
{
    FakeWindow window;
    auto stage = make<Stage>(window);
    // The fourth shape is the hit state, half as wide as the others: with the button at x 100 it
    // takes input from 100 to 150, while the art reaches 200. White appears nowhere else, so it
    // would stand out if drawn.
    ButtonStates states{art(0xFF0000, {0, 0, 100, 40}), art(0x00FF00, {0, 0, 100, 40}), art(0x0000FF, {0, 0, 100, 40}),
                        art(0xFFFFFF, {0, 0, 50, 40})};
    auto button = make<StateButton>(states);
    button->setPosition(100, 100);
    stage->addChild(button);
    int clicks = 0;
    button->listen(MouseEvents::CLICK, button.get(), [&] { ++clicks; });
    auto pointer = [&](PointerPhase phase, double x, double y) {
        stage->handleInput(PointerInput{phase, x, y, 0, false}, 0);
    };

    EXPECT_EQ(button->shown(), states.up.get());
    pointer(PointerPhase::Move, 120, 110);
    EXPECT_EQ(button->shown(), states.over.get());
    EXPECT_EQ(window.cursor(), Cursor::Hand);
    pointer(PointerPhase::Press, 120, 110);
    EXPECT_EQ(button->shown(), states.down.get());
    pointer(PointerPhase::Release, 120, 110);
    EXPECT_EQ(button->shown(), states.over.get());
    EXPECT_EQ(clicks, 1);

    // Only the hit state takes input: the right half of the drawn button is not the button.
    pointer(PointerPhase::Move, 180, 110);
    EXPECT_EQ(button->shown(), states.up.get());
    EXPECT_EQ(stage->hitTarget({180, 110}), stage.get());

    // And it is never drawn.
    CountingCompositor compositor;
    // The pointer was last at 180, off the hit state, so the red up art is due at both points; a
    // drawn hit state would turn 120 white.
    stage->renderFrame(compositor);
    EXPECT_EQ(compositor.readPixels().at(120, 110), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(compositor.readPixels().at(180, 110), (Rgba{255, 0, 0, 255}));
}

TEST(StateButton, AReleaseWhereThePointerNeverMovedToLeavesNoButtonHoveringOnceThePointerGoes)
{
    FakeWindow window;
    auto stage = make<Stage>(window);
    auto makeButton = [&](double x) {
        // With no hit state given, the button still takes input where its art is.
        auto button = make<StateButton>(ButtonStates{art(0xFF0000, {0, 0, 100, 40}), art(0x00FF00, {0, 0, 100, 40}),
                                                     art(0x0000FF, {0, 0, 100, 40})});
        button->setPosition(x, 100);
        stage->addChild(button);
        return button;
    };
    const auto left = makeButton(100);
    const auto right = makeButton(300);
    auto pointer = [&](PointerPhase phase, double x) { stage->handleInput(PointerInput{phase, x, 110, 0, false}, 0); };

    // Pressed on the left, dragged onto the right, and let go on the left with no move in between, as when the
    // window lost the pointer on the way.
    pointer(PointerPhase::Press, 120);
    pointer(PointerPhase::Move, 320);
    // The release alone has to settle the hover at its own position: 120 lies on the left button
    // (100 to 200) and off the right one (300 to 400).
    pointer(PointerPhase::Release, 120);
    EXPECT_EQ(left->state(), ButtonState::Over);
    EXPECT_EQ(right->state(), ButtonState::Up);
    pointer(PointerPhase::Move, 600);
    EXPECT_EQ(left->state(), ButtonState::Up);
    EXPECT_EQ(right->state(), ButtonState::Up);
}

}  // namespace
}  // namespace runtime
