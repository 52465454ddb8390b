/*
 * Builds memory boards out of a room's asset list and checks the entries, their order and their
 * places. One helper makes a small room and another flattens a list to "type:name" strings, so
 * that a whole board can be compared at once. Boards are made directly from a room, where a
 * refusal comes back as an error, or opened by name through a game, where it goes to the log and
 * the list is empty.
 */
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
        // Items lie 100 apart, from 0 to 400, so a card's pX tells which item it was made from.
        list += "<asset type=\"it\" name=\"thing" + std::to_string(k) + "_item_7\" item_name=\"thing\" pX=\"" +
                std::to_string(100 * k) + "\" pY=\"50\" sX=\"1\" sY=\"1\" alpha=\"1\" rot=\"0\"/>";
    }
    list += R"(<asset type="bd" name="deco_7_1" pX="30" pY="400" sX="1" sY="1" alpha="1" rot="0"/></data>)";
    // The text is known to parse, so the result is taken without a check.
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
    // With overlayAfter at 3 the overlay comes after the third card, so the fourth card lies above
    // it.
    const auto made = memoryBoardOf(room(), {.name = "Memory_7", .room = 7, .cards = 4, .overlayAfter = 3});
    ASSERT_TRUE(made.ok()) << made.error();
    const AssetList& board = *made;
    EXPECT_EQ(namesOf(board), (std::vector<std::string>{"bd:deco_7_0", "m:thing0_item_7_hud", "m:thing1_item_7_hud",
                                                        "m:thing2_item_7_hud", "bd:deco_7_1", "m:thing3_item_7_hud"}));
    // Entry 2 is the card of thing1, which keeps its item's place at 100 * 1.
    EXPECT_EQ(board.entries()[2].pX, 100);
    EXPECT_EQ(board.entries()[2].pY, 50);
    EXPECT_EQ(board.entries()[0].pY, -20);
    EXPECT_TRUE(board.check().empty());

    // A named decoration stands in for the room's own pictures: neither deco_7_0 nor the overlay
    // is on this board.
    const auto madeGlade = memoryBoardOf(
        room(), {.name = "MemoryOne", .room = 7, .cards = 2, .decoration = "mem_deco", .tutorial = "MemoCardTutorial"});
    ASSERT_TRUE(madeGlade.ok()) << madeGlade.error();
    const AssetList& glade = *madeGlade;
    EXPECT_EQ(namesOf(glade), (std::vector<std::string>{"g:mem_deco", "m:thing0_item_7_hud", "m:thing1_item_7_hud"}));
    EXPECT_EQ(glade.entries()[0].pX, 512);
    // The tutorial is an attribute of the list's root node, reached here through an entry's
    // parent.
    EXPECT_STREQ(glade.entries()[0].node.parent().attribute("tutorial").as_string(), "MemoCardTutorial");
}

TEST(MemoryBoards, ARoomWithFewerItemsThanCardsRefusesItsBoardNamingTheRoom)
{
    const auto refused = memoryBoardOf(room(), {.name = "Memory_7", .room = 7, .cards = 6});
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(),
              "The memory board Memory_7 cannot be played: room 7 holds 5 of the 6 items its cards need");
    EXPECT_TRUE(memoryBoardOf(room(), {.name = "Memory_7", .room = 7, .cards = 5}).ok()) << "every item a card";

    // Opened by its name, the refused board is told in the game's log and holds nothing to play.
    runtime::ModuleContent content = testing::miniGameModule();
    // Room 5 is the one Memory_2 is made from; a single item leaves it far short of its 35 cards.
    content["layouts/rooms/5.xml"] =
        R"(<data><asset type="it" name="cup_item_5" item_name="cup" pX="1" pY="1" sX="1" sY="1" alpha="1" rot="0"/>)"
        "</data>";
    testing::MiniGameHarness harness(ashgroveMiniGames(), content);
    EXPECT_TRUE(memoryBoard(*harness.game, ashgroveMiniGames().memoryBoards, "Memory_2").empty());
    EXPECT_EQ(harness.logged,
              (std::vector<std::string>{
                  "The memory board Memory_2 cannot be played: room 5 holds 1 of the 35 items its cards need"}));
}

TEST(MemoryBoards, ABoardThatIsNotThereIsToldAndHoldsNothing)
{
    testing::MiniGameHarness harness;
    EXPECT_TRUE(memoryBoard(*harness.game, ashgroveMiniGames().memoryBoards, "Memory_9").empty());
    // Exactly one line is logged, and it names the board that was asked for.
    ASSERT_EQ(harness.logged.size(), 1U);
    EXPECT_NE(harness.logged[0].find("Memory_9"), std::string::npos);
}

}  // namespace
}  // namespace games
