/*
 * Checks which object a tap at a stage point reaches, and that precomputed extents don't change an
 * answer. Trees are built with drawn(), whose rectangles start out in stage coordinates because a
 * new object isn't moved, and nameAt() turns a hit into a name to compare. Later children lie
 * above earlier ones, so the order of the addChild calls is part of a case. The last test lists a
 * large tree's nodes with everyNode() and compares lookups with and without extents over a grid of
 * points.
 */
#include "runtime/display/HitTester.h"

#include <gtest/gtest.h>

#include "runtime/display/FakeWindow.h"
#include "runtime/display/HitExtents.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace runtime {
namespace {

using testing::FakeWindow;

// T must have graphics(), as Shape and Sprite do. The area is in the object's own coordinates and
// the object stays at its origin, so a later setX or setScale shifts or scales the rectangle.
template <class T> Ref<T> drawn(const std::string& name, Rect area)
{
    auto object = make<T>();
    object->setName(name);
    object->graphics().beginFill(0x808080);
    object->graphics().drawRect(area.x, area.y, area.width, area.height);
    return object;
}

std::string nameAt(Stage& stage, Point p)
{
    DisplayObject* target = stage.hitTarget(p);
    // The stage is recognised by its address, since the fixture gives it no name; a null target
    // gives "none".
    return target ? (target == &stage ? "stage" : target->name()) : "none";
}

class HitTesterTest : public ::testing::Test {
protected:
    // Must be declared before the stage, whose initialiser uses it: members are built in this
    // order and destroyed in reverse.
    FakeWindow window;
    Ref<Stage> stage = make<Stage>(window);
};

TEST_F(HitTesterTest, TopmostTakerWinsAndArtNeverHidesATakerBeneath)
{
    auto lower = drawn<Sprite>("lower", {0, 0, 100, 100});
    auto upper = drawn<Sprite>("upper", {50, 0, 100, 100});
    auto art = drawn<Shape>("art", {0, 0, 300, 300});
    auto holder = drawn<Sprite>("holder", {400, 0, 10, 10});
    auto ornament = drawn<Shape>("ornament", {400, 200, 50, 50});
    holder->addChild(ornament);
    stage->addChild(lower);
    stage->addChild(upper);
    stage->addChild(art);
    stage->addChild(holder);

    struct Case {
        Point at;
        std::string expected;
    };
    const Case cases[] = {
        {{20, 20}, "lower"},     // art above does not hide it
        {{70, 20}, "upper"},     // topmost of the two
        {{250, 250}, "stage"},   // art alone takes nothing: the stage does
        {{420, 220}, "holder"},  // art counts for its nearest ancestor that takes input
        {{700, 500}, "stage"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nameAt(*stage, c.at), c.expected) << c.at.x << "," << c.at.y;
    }
}

TEST_F(HitTesterTest, OpacityZeroIsHitHiddenIsNotAndMasksClip)
{
    auto faded = drawn<Sprite>("faded", {0, 0, 100, 100});
    faded->setAlpha(0);
    auto hidden = drawn<Sprite>("hidden", {200, 0, 100, 100});
    auto beneath = drawn<Sprite>("beneath", {200, 0, 300, 100});
    hidden->setVisible(false);
    auto masked = drawn<Sprite>("masked", {200, 0, 300, 100});
    auto mask = drawn<Shape>("mask", {400, 0, 50, 50});
    stage->addChild(faded);
    stage->addChild(beneath);
    stage->addChild(hidden);
    stage->addChild(masked);
    stage->addChild(mask);
    // The mask leaves masked just x 400 to 450 and y 0 to 50. So (420, 20) reaches it, while (250,
    // 50) and (420, 80) fall through to beneath, although masked's own drawing covers them.
    masked->setMask(mask);

    EXPECT_EQ(nameAt(*stage, {50, 50}), "faded");
    EXPECT_EQ(nameAt(*stage, {250, 50}), "beneath");
    EXPECT_EQ(nameAt(*stage, {420, 20}), "masked");
    EXPECT_EQ(nameAt(*stage, {420, 80}), "beneath");
}

TEST_F(HitTesterTest, AModalScreenCatchesEverythingBeneathIt)
{
    auto game = drawn<Sprite>("game", {0, 0, 1024, 600});
    auto popup = drawn<Sprite>("popup", {300, 200, 400, 200});
    auto ok = drawn<Sprite>("ok", {450, 300, 100, 50});
    popup->addChild(ok);
    // Modal reaches past the popup's drawing: (10, 10) is outside its 300 to 700 by 200 to 400,
    // and still the popup takes it instead of game.
    popup->setModal(true);
    auto toast = drawn<Sprite>("toast", {0, 550, 200, 50});
    stage->addChild(game);
    stage->addChild(popup);
    stage->addChild(toast);

    EXPECT_EQ(nameAt(*stage, {10, 10}), "popup");
    EXPECT_EQ(nameAt(*stage, {500, 320}), "ok");
    EXPECT_EQ(nameAt(*stage, {50, 570}), "toast");  // above the modal screen, so not caught by it
    popup->setVisible(false);
    EXPECT_EQ(nameAt(*stage, {10, 10}), "game");
}

TEST_F(HitTesterTest, MouseChildrenOffAndHitAreasDecideForTheirOwner)
{
    auto panel = drawn<Sprite>("panel", {0, 0, 100, 100});
    auto inner = drawn<Sprite>("inner", {10, 10, 20, 20});
    panel->addChild(inner);
    panel->setMouseChildren(false);
    auto button = drawn<Sprite>("button", {300, 0, 100, 100});
    // The area replaces the drawing for hits and moves with the button. After setX(50), stage
    // point (55, 5) is (5, 5) inside the area, and (360, 50) is (310, 50), on the drawing but
    // outside the area.
    button->setHitArea(drawn<Shape>("area", {0, 0, 10, 10}));
    button->setX(50);
    stage->addChild(panel);
    stage->addChild(button);

    EXPECT_EQ(nameAt(*stage, {15, 15}), "panel");
    EXPECT_EQ(nameAt(*stage, {55, 5}), "button");   // the area is placed inside the button
    EXPECT_EQ(nameAt(*stage, {360, 50}), "stage");  // its drawing no longer counts
}

TEST_F(HitTesterTest, FindsAPointWhereATapReallyReachesAnObject)
{
    auto item = drawn<Sprite>("item", {100, 100, 100, 100});
    // Covers item from y 100 to 190, which leaves the strip from 190 to 200 as the one place where
    // a tap gets through.
    auto cover = drawn<Sprite>("cover", {100, 100, 100, 90});
    stage->addChild(item);
    stage->addChild(cover);
    const auto point = stage->reachablePoint(*item);
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(stage->hitTarget(*point), item.get());
    EXPECT_GE(point->y, 190);

    cover->graphics().clear();
    cover->graphics().beginFill(0);
    cover->graphics().drawRect(0, 0, 1024, 600);
    EXPECT_FALSE(stage->reachablePoint(*item).has_value());
    EXPECT_FALSE(stage->reachablePoint(*drawn<Sprite>("offStage", {0, 0, 10, 10})).has_value());

    auto group = drawn<Sprite>("group", {600, 0, 100, 100});
    auto member = drawn<Sprite>("member", {600, 0, 50, 50});
    group->addChild(member);
    cover->addChild(group);
    EXPECT_EQ(stage->hitTarget(*stage->reachablePoint(*member)), member.get());
    // Hits on member now count for group, so no point leads to member itself, though it is still
    // in view.
    group->setMouseChildren(false);
    EXPECT_FALSE(stage->reachablePoint(*member).has_value());
}

TEST_F(HitTesterTest, ACollapsedObjectTakesNoPoint)
{
    auto popup = drawn<Sprite>("popup", {-100, -100, 200, 200});
    popup->setX(500);
    popup->setY(300);
    // At scale 0 the drawing shrinks to the point (500, 300), and even that point goes to the
    // stage. At 0.5 it covers 450 to 550 by 250 to 350 and takes the point again.
    popup->setScale(0);
    stage->addChild(popup);
    EXPECT_EQ(nameAt(*stage, {10, 10}), "stage");
    EXPECT_EQ(nameAt(*stage, {500, 300}), "stage");
    popup->setScale(0.5);
    EXPECT_EQ(nameAt(*stage, {500, 300}), "popup");
}

// Appends a node before its children, depth first, to whatever out already holds; a node that is
// no Container ends the recursion. The pointers are bare, so they are good only while the tree
// keeps the nodes alive.
void everyNode(DisplayObject& node, std::vector<DisplayObject*>& out)
{
    out.push_back(&node);
    if (auto* container = dynamic_cast<Container*>(&node)) {
        for (const auto& child : container->children()) {
            everyNode(*child, out);
        }
    }
}

TEST_F(HitTesterTest, ExtentsOfAStillTreeLeaveEveryAnswerAsItWas)
{
    // Turned, scaled and nested placements, a mask, a hit area outside its drawing, a modal panel inside a
    // nested layer, a container whose children's hits are its own, a collapsed and a hidden object; layers that
    // draw nothing themselves, over takers only (reached only through them) and over art (reached itself).
    auto world = drawn<Sprite>("world", {0, 0, 1024, 600});
    auto layer = make<Sprite>();
    layer->setX(40);
    layer->setY(30);
    layer->setScale(1.5);
    auto wheel = make<Sprite>();
    wheel->setName("wheel");
    wheel->graphics().beginFill(0x406080);
    wheel->graphics().drawCircle(0, 0, 60);
    wheel->setX(200);
    wheel->setY(150);
    wheel->setRotation(33);
    wheel->setScaleY(0.4);
    auto spoke = drawn<Sprite>("spoke", {50, -5, 90, 10});
    wheel->addChild(spoke);
    auto masked = drawn<Sprite>("masked", {300, 0, 200, 200});
    auto mask = drawn<Shape>("mask", {350, 50, 60, 60});
    masked->setMask(mask);
    auto button = drawn<Sprite>("button", {0, 300, 40, 40});
    button->setHitArea(drawn<Shape>("area", {-80, -80, 20, 20}));
    auto panel = drawn<Sprite>("panel", {600, 300, 100, 100});
    panel->addChild(drawn<Sprite>("panelChild", {610, 310, 20, 20}));
    panel->setMouseChildren(false);
    auto collapsed = drawn<Sprite>("collapsed", {-10, -10, 20, 20});
    collapsed->setScaleX(0);
    auto hidden = drawn<Sprite>("hidden", {0, 0, 1024, 600});
    hidden->setVisible(false);
    layer->addChild(wheel);
    layer->addChild(masked);
    layer->addChild(mask);
    layer->addChild(button);
    layer->addChild(panel);
    layer->addChild(collapsed);
    layer->addChild(hidden);
    auto group = make<Sprite>();
    group->setName("group");
    group->addChild(drawn<Sprite>("groupLeft", {100, 240, 80, 40}));
    group->addChild(drawn<Sprite>("groupRight", {200, 240, 80, 40}));
    auto framed = make<Sprite>();
    framed->setName("framed");
    framed->addChild(drawn<Shape>("frameArt", {400, 240, 80, 40}));
    framed->addChild(drawn<Sprite>("frameButton", {420, 250, 20, 20}));
    layer->addChild(group);
    layer->addChild(framed);
    auto popupLayer = make<Sprite>();
    popupLayer->setY(20);
    auto popup = drawn<Sprite>("popup", {700, 50, 200, 150});
    popup->addChild(drawn<Sprite>("ok", {750, 150, 60, 30}));
    popupLayer->addChild(popup);
    popupLayer->addChild(drawn<Sprite>("toast", {0, 500, 300, 60}));
    stage->addChild(world);
    stage->addChild(layer);
    stage->addChild(popupLayer);
    std::vector<DisplayObject*> nodes;
    everyNode(*stage, nodes);

    for (const bool modal : {false, true}) {
        popup->setModal(modal);
        // Built anew in each pass, after setModal, because extents describe the tree as it stands
        // when they are made; a later change to the tree would leave them out of date.
        const HitTester::Extents extents(*stage);
        // The grid starts outside the stage and runs past its far edges. The step of 3.7 puts nine
        // samples in ten between whole coordinates and gives 288 by 173 points in each pass.
        for (double y = -20; y < 620; y += 3.7) {
            for (double x = -20; x < 1044; x += 3.7) {
                ASSERT_EQ(HitTester::find(*stage, {x, y}, &extents), stage->hitTarget({x, y}))
                    << x << "," << y << (modal ? " modal" : "");
            }
        }
        // Takes in nodes that can't be tapped, such as hidden and collapsed, where both results
        // must agree that there is no point.
        for (DisplayObject* node : nodes) {
            EXPECT_EQ(HitTester::tapPoint(*stage, *node, &extents), stage->reachablePoint(*node))
                << node->name() << (modal ? " modal" : "");
        }
    }
}

}  // namespace
}  // namespace runtime
