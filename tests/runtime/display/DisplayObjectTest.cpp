/*
 * Checks the geometry and event rules of single display objects and small trees. Placements are
 * set through properties, read back through matrices, converted between nested spaces and summed
 * into bounds. The last test posts events from a leaf and records who hears them while handlers
 * move the leaf or stop the bubbling.
 */
#include "runtime/display/DisplayObject.h"

#include <gtest/gtest.h>

#include "runtime/display/Box.h"
#include "runtime/display/Container.h"
#include "runtime/display/FakeWindow.h"
#include "runtime/display/Stage.h"

namespace runtime {
namespace {

using testing::Box;

// Rotations go through sines and cosines, so the results are exact only up to rounding.
void expectNear(Point actual, Point expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

TEST(DisplayObject, MatrixRoundTripsPlacementAndNormalisesRotation)
{
    struct Case {
        // The last field is the angle that the object reports after normalisation, which may
        // differ from the one that was set.
        double x, y, scaleX, scaleY, rotation, readRotation;
    };
    // Angles read back above -180 and up to 180: 540 becomes 180, 190 becomes -170, and -180
    // becomes 180. The case with scaleY -2 pins down that a mirrored matrix is read as a flip in y
    // with a positive scaleX.
    const Case cases[] = {
        {0, 0, 1, 1, 0, 0},     {5, -3, 2, 0.5, 30, 30},   {1, 2, 1, 1, 180, 180},  {0, 0, 3, 3, -180, 180},
        {0, 0, 1, 1, 540, 180}, {7, 7, 1.5, -2, -90, -90}, {0, 0, 1, 1, 190, -170},
    };
    for (const auto& c : cases) {
        auto object = make<DisplayObject>();
        object->setPosition(c.x, c.y);
        object->setScaleX(c.scaleX);
        object->setScaleY(c.scaleY);
        object->setRotation(c.rotation);
        EXPECT_DOUBLE_EQ(object->rotation(), c.readRotation) << c.rotation;

        auto copy = make<DisplayObject>();
        // The copy receives nothing but the matrix, so position, scales and angle must be worked
        // out from it again.
        copy->setMatrix(object->matrix());
        EXPECT_NEAR(copy->x(), c.x, 1e-9);
        EXPECT_NEAR(copy->scaleX(), c.scaleX, 1e-9);
        EXPECT_NEAR(copy->scaleY(), c.scaleY, 1e-9);
        EXPECT_NEAR(copy->rotation(), c.readRotation, 1e-9) << c.rotation;
    }
}

TEST(DisplayObject, ConvertsPointsThroughNestedPlacements)
{
    auto outer = make<Container>();
    outer->setPosition(100, 50);
    // The scale also applies to the child's offset: (10, 0) doubled and moved by (100, 50) puts
    // the inner origin at (120, 50).
    outer->setScale(2);
    auto inner = make<Box>();
    inner->setRotation(90);
    inner->setPosition(10, 0);
    outer->addChild(inner);

    // The inner x axis points down the stage: (1, 0) lands 2 units below the inner origin at (120, 50).
    expectNear(inner->localToGlobal({1, 0}), {120, 52});
    expectNear(inner->globalToLocal({120, 52}), {1, 0});
    // Conversion stops in the outer object's own space, so its scale and position do not count:
    // (1, 0) turns to (0, 1) and moves by (10, 0).
    expectNear(inner->matrixTo(outer.get()).apply(Point{1, 0}), {10, 1});
    expectNear(outer->matrixTo(inner.get()).apply(Point{10, 1}), {1, 0});
}

TEST(DisplayObject, BoundsCoverVisibleContentOfTheSubtree)
{
    auto root = make<Container>();
    auto a = make<Box>(Size{10, 20});
    a->setPosition(5, 5);
    auto b = make<Box>(Size{10, 10});
    // Turned by 45 degrees, the square reaches 10 / √2 to each side of its origin at x 50 and
    // about 14.14 down. It sets the right and top edges of the bounds, while the first box sets
    // the left edge at 5 and the bottom at 5 + 20.
    b->setRotation(45);
    b->setPosition(50, 0);
    // Large enough to spoil every edge checked on the right and bottom if hidden children were
    // counted.
    auto hidden = make<Box>(Size{500, 500});
    hidden->setVisible(false);
    root->addChild(a);
    root->addChild(b);
    root->addChild(hidden);
    root->setPosition(1, 1);

    const Rect local = root->bounds(root.get());
    EXPECT_NEAR(local.x, 5, 1e-9);
    EXPECT_NEAR(local.y, 0, 1e-9);
    EXPECT_NEAR(local.right(), 50 + 10 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(local.bottom(), 25, 1e-9);
    // Measured in the root's own space its position of (1, 1) plays no part; with a null target it
    // does, which moves the left edge from 5 to 6.
    EXPECT_NEAR(root->bounds(nullptr).x, 6, 1e-9);
    EXPECT_NEAR(root->width(), local.width, 1e-9);

    // Setting a width changes the scale and not the content: 40 over a content width of 10 gives
    // 4.
    a->setWidth(40);
    EXPECT_NEAR(a->scaleX(), 4, 1e-9);
    EXPECT_NEAR(a->width(), 40, 1e-9);
}

TEST(DisplayObject, TellsItsMostDerivedClassWithoutNamespace)
{
    EXPECT_EQ(make<Box>()->className(), "Box");
    EXPECT_EQ(make<Container>()->className(), "Container");
}

TEST(DisplayObject, BubblesAlongThePathFixedBeforeDelivery)
{
    std::vector<std::string> heard;
    auto top = make<Container>();
    auto middle = make<Container>();
    auto elsewhere = make<Container>();
    auto leaf = make<Box>();
    top->addChild(middle);
    middle->addChild(leaf);
    top->setName("top");
    middle->setName("middle");
    leaf->setName("leaf");
    elsewhere->setName("elsewhere");
    for (auto* node : {static_cast<DisplayObject*>(top.get()), static_cast<DisplayObject*>(middle.get()),
                       static_cast<DisplayObject*>(leaf.get()), static_cast<DisplayObject*>(elsewhere.get())}) {
        node->listen("poke", node, [&heard, node](Event& event) {
            heard.push_back(node->name() + "<" + static_cast<DisplayObject*>(event.target())->name());
        });
    }
    // The leaf moves away while it hears the event: its old ancestors still hear it, the new one does not.
    leaf->listen("poke", leaf.get(), [&] { elsewhere->addChild(leaf); });
    // The second argument turns bubbling on; the event posted further down without it stays at the
    // leaf.
    Event poke{"poke", true};
    leaf->post(poke);
    EXPECT_EQ(heard, (std::vector<std::string>{"leaf<leaf", "middle<leaf", "top<leaf"}));

    heard.clear();
    // This listener comes after the recording one on the same node, so middle still notes the
    // event and only top misses it.
    middle->listen("poke", middle.get(), [](Event& event) { event.stopPropagation(); });
    // The first delivery left the leaf under elsewhere, so it has to be put back for middle to be
    // on its path again.
    middle->addChild(leaf);
    Event again{"poke", true};
    leaf->post(again);
    Event flat{"poke"};
    leaf->post(flat);
    // The leaf has moved to elsewhere again by the third post, yet elsewhere hears nothing because
    // that event does not bubble.
    EXPECT_EQ(heard, (std::vector<std::string>{"leaf<leaf", "middle<leaf", "leaf<leaf"}));
}

}  // namespace
}  // namespace runtime
