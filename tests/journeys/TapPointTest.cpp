/*
 * Checks that a tap point found with precomputed extents equals the one the stage finds without
 * them, for every visible node of screens reached by playing. The test writes midway records for
 * the games, opens the app on them through a driver, and then alternates waits, comparisons and
 * seeded taps. Stage and driver share one live tree, so each comparison collects its nodes afresh
 * and runs no driver command before it is done.
 */
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "PlayerBot.h"
#include "SavedProgress.h"
#include "runtime/display/HitExtents.h"
#include "runtime/display/Stage.h"

namespace journeys {
namespace {

void everyShown(const runtime::DisplayObject& node, std::vector<const runtime::DisplayObject*>& out)
{
    // An invisible node ends the walk for its whole branch, so visible children of a hidden
    // container are left out too.
    if (!node.visible()) {
        return;
    }
    out.push_back(&node);
    if (const auto* container = dynamic_cast<const runtime::Container*>(&node)) {
        for (const auto& child : container->children()) {
            everyShown(*child, out);
        }
    }
}

/// Every node's tap point found with the tree's extents against the plain search; the number of nodes a tap
/// reaches.
int compareTapPoints(runtime::Stage& stage, const std::string& where)
{
    std::vector<const runtime::DisplayObject*> nodes;
    everyShown(stage, nodes);
    // Taken once for the whole tree and used for every node below, which holds only while nothing
    // on the stage moves in between.
    const runtime::HitTester::Extents extents(stage);
    int reachable = 0;
    for (const auto* node : nodes) {
        // Both searches must also agree on finding no point: an empty result has to match an empty
        // one.
        const auto plain = stage.reachablePoint(*node);
        EXPECT_EQ(runtime::HitTester::tapPoint(stage, *node, &extents), plain) << where << ": " << node->name();
        reachable += plain ? 1 : 0;
    }
    return reachable;
}

TEST(TapPoints, TheTreesExtentsChangeNoTapPointOnRealScreens)
{
    const auto data = std::filesystem::temp_directory_path() / fmt::format("glimmer-tap-points-{}", getpid());
    std::filesystem::remove_all(data);
    for (const auto* table : gameTables()) {
        writeProgress(data, *table, progressAt(*table, Depth::Midway));
    }
    {
        // The driver lives in this inner block so that it is gone before the data folder is
        // removed.
        drive::DriveOptions options;
        options.app.descriptor = packageFolder() / "descriptors" / "player.xml";
        options.app.dataDir = data;
        options.seed = 5;
        std::string error;
        auto driver = drive::Driver::open(options, error);
        ASSERT_TRUE(driver) << error;
        auto& stage = driver->world().stage();
        driver->execute("wait 3");
        // At least four nodes must be reachable, or the comparison could pass on a screen with
        // nothing to tap.
        EXPECT_GT(compareTapPoints(stage, "the picker"), 3);
        // Into each game and a few seeded taps on whatever can be tapped there, over screens, popups and
        // animations in flight.
        std::mt19937 random(11);
        // Reads the tree anew on each call, since a node found earlier describes a screen that may
        // have changed.
        const auto loadButton = [&](std::string_view game) {
            return PlayerBot::named(nodesOf(driver->execute("tree")), fmt::format("btn_loadgame_{}", game));
        };
        for (const std::string_view game : {"ashgrove", "fernhollow", "briarstone"}) {
            // Goes back from the previous game until the picker shows this game's button, giving
            // up after six presses; the assertion below then fails with the game's name.
            for (int press = 0; press < 6 && !loadButton(game); ++press) {
                driver->execute("key back");
                driver->execute("wait 2");
            }
            const auto button = loadButton(game);
            ASSERT_TRUE(button) << game;
            driver->execute(fmt::format("tap {} {}", button->hit->first, button->hit->second));
            for (int step = 0; step < 6; ++step) {
                // Even steps look 0.1 seconds after the last tap, while things still move; odd
                // ones look after 2 seconds.
                driver->execute(fmt::format("wait {}", step % 2 == 0 ? 0.1 : 2.0));
                compareTapPoints(stage, fmt::format("{}, step {}", game, step));
                std::vector<Node> reachable;
                for (Node& node : nodesOf(driver->execute("tree"))) {
                    if (node.reachable() && node.name != "btn_quit") {
                        reachable.push_back(std::move(node));
                    }
                }
                if (!reachable.empty()) {
                    // The generator's fixed seed repeats the same draws on each run, as long as
                    // the screens offer the same nodes.
                    const Node& node = reachable[random() % reachable.size()];
                    driver->execute(fmt::format("tap {} {}", node.hit->first, node.hit->second));
                }
            }
        }
    }
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace journeys
