#include "games/minigames/MemoryBoards.h"

#include <gtest/gtest.h>

#include "games/minigames/MiniGameHarness.h"

namespace games {
namespace {

/// A room with its background, five items and an overlay.
AssetList room()
{
    std::string list = R"(<data><asset type="bd" name="deco_7_0" pX="0" pY="-20" sX="1" sY="1" alpha="1" rot="0"/>)";
    for (int k = 0; k < 5; ++k) {
        list += "<asset type=\"it\" name=\"thing" + std::to_string(k) + "_item_7\" item_name=\"thing\" pX=\"" +
                std::to_string(100 * k) + "\" pY=\"50\" sX=\"1\" sY=\"1\" alpha=\"1\" rot=\"0\"/>";
    }
    list += R"(<asset type="bd" name="deco_7_1" pX="30" pY="400" sX="1" sY="1" alpha="1" rot="0"/></data>)";
    return std::move(*AssetList::parse(list));
}

std::vector<std::string> namesOf(const AssetList& list)
{
    std::vector<std::string> names;
    for (const AssetEntry& asset : list.entries()) {
        names.push_back(asset.type + ":" + asset.name);
    }
    return names;
}

TEST(MemoryBoards, ABoardIsItsRoomsPicturesAndFirstItemsAsCardsWhereTheItemsLie)
{
    const AssetList board = memoryBoardOf(room(), {.name = "Memory_7", .room = 7, .cards = 4, .overlayAfter = 3});
    EXPECT_EQ(namesOf(board), (std::vector<std::string>{"bd:deco_7_0", "m:thing0_item_7_hud", "m:thing1_item_7_hud",
                                                        "m:thing2_item_7_hud", "bd:deco_7_1", "m:thing3_item_7_hud"}));
    EXPECT_EQ(board.entries()[2].pX, 100);
    EXPECT_EQ(board.entries()[2].pY, 50);
    EXPECT_EQ(board.entries()[0].pY, -20);
    EXPECT_TRUE(board.check().empty());

    const AssetList glade = memoryBoardOf(
        room(), {.name = "MemoryOne", .room = 7, .cards = 2, .decoration = "mem_deco", .tutorial = "MemoCardTutorial"});
    EXPECT_EQ(namesOf(glade), (std::vector<std::string>{"g:mem_deco", "m:thing0_item_7_hud", "m:thing1_item_7_hud"}));
    EXPECT_EQ(glade.entries()[0].pX, 512);
    EXPECT_STREQ(glade.entries()[0].node.parent().attribute("tutorial").as_string(), "MemoCardTutorial");

    EXPECT_TRUE(memoryBoardOf(room(), {.name = "Memory_7", .room = 7, .cards = 6}).empty())
        << "a room with too few items makes no board";
}

TEST(MemoryBoards, ABoardThatIsNotThereIsToldAndHoldsNothing)
{
    testing::MiniGameHarness harness;
    EXPECT_TRUE(memoryBoard(*harness.game, ashgroveMiniGames().memoryBoards, "Memory_9").empty());
    ASSERT_EQ(harness.logged.size(), 1U);
    EXPECT_NE(harness.logged[0].find("Memory_9"), std::string::npos);
}

}  // namespace
}  // namespace games
