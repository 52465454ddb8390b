/*
 * Opens the module of every shipped game and checks its real content against the game's table. One
 * test resolves the art named by the panel and memory layouts, the other reads each room's XML and
 * runs it through the layout check. Failures carry the game's name through the scoped trace.
 */
#include <gtest/gtest.h>

#include "ShippedGames.h"
#include "games/core/AssetList.h"
#include "games/play/rules/LayoutCheck.h"

namespace games {
namespace {

using testing::openShipped;
using testing::Shipped;
using testing::shippedGames;

TEST(Content, ThePanelsAndPreviewsOfEveryGameNameOnlyArtTheModuleHas)
{
    for (const Shipped& shipped : shippedGames()) {
        SCOPED_TRACE(shipped.game);
        std::vector<std::string> told;
        // Opening the module fills told with message lines; one that contains "play" fails the
        // test below.
        auto module = openShipped(shipped.game, told);
        ASSERT_TRUE(module);
        for (const std::string& line : told) {
            EXPECT_EQ(line.find("play"), std::string::npos) << line;
        }
        for (const std::string& path : {shipped.table->panelLayout, shipped.table->memory.layout}) {
            const AssetList assets = AssetList::load(*module, path);
            ASSERT_FALSE(assets.empty()) << path;
            for (const AssetEntry& asset : assets.entries()) {
                // A switch button is drawn from two pictures, up and down, so both of these are
                // looked up instead of its name.
                const std::vector<std::string> needed = asset.type == "switch_btn"
                                                            ? std::vector<std::string>{asset.up, asset.down}
                                                            : std::vector<std::string>{asset.name};
                for (const std::string& name : needed) {
                    EXPECT_TRUE(module->symbols().find(name)) << path << " names " << name;
                }
            }
        }
        // These two names are looked up directly, whatever the layouts list.
        for (const char* name : {"blik", "hint_UNACTIVE_btn"}) {
            EXPECT_TRUE(module->symbols().find(name)) << name;
        }
    }
}

TEST(Content, EveryShippedRoomLayoutCanBePlayed)
{
    for (const Shipped& shipped : shippedGames()) {
        SCOPED_TRACE(shipped.game);
        std::vector<std::string> told;
        auto module = openShipped(shipped.game, told);
        ASSERT_TRUE(module);
        for (const RoomInfo& room : shipped.table->rooms) {
            const std::string path = "layouts/rooms/" + std::string(room.layout) + ".xml";
            auto bytes = module->read(path);
            ASSERT_TRUE(bytes.ok()) << path;
            // The view only points into bytes, which therefore has to stay alive until the layout
            // has been read.
            const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
            const std::string label = shipped.game + " room " + std::string(room.key);
            try {
                const CheckedLayout checked =
                    checkLayout(readRoomLayout(label, text), shipped.table->layouts, shipped.table->ranges, room.reach,
                                [&](std::string_view name) { return module->symbols().find(name) != nullptr; });
                // The message is evaluated only when the check fails, so front() is not called on
                // an empty list of notes.
                EXPECT_TRUE(checked.notes.empty()) << checked.notes.front();
            } catch (const LayoutError& refused) {
                // Caught inside the loop, so that one refused layout is reported and the remaining
                // rooms are still checked.
                ADD_FAILURE() << refused.what();
            }
        }
    }
}

}  // namespace
}  // namespace games
