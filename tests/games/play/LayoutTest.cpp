/*
 * Reads small room layouts written as XML text and checks what the reader and the checker accept,
 * skip or refuse. layoutXml makes a sound room and lets a test slip one more entry in, check sends
 * the text through readRoomLayout and then checkLayout, and faultOf turns a refusal into its
 * message. The messages are compared in detail because they must lead to the right room and entry.
 * Most faults are added to a room that would pass without them, so the message can be traced to
 * that one entry.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <set>

#include "games/play/rules/LayoutCheck.h"
#include "games/play/rules/RoomLayout.h"

namespace games {
namespace {

/// A layout of a background, `items` item entries (one of them, `multiAt`, in three pieces), an overlay and
/// a gem; `extra` goes in before the overlay.
std::string layoutXml(int items, int multiAt = -1, const std::string& extra = {})
{
    std::string xml = "<data>\n"
                      R"(<asset type="bd" name="deco_4_0" pX="0" pY="-20" sX="1" sY="1" alpha="1" rot="0"/>)";
    for (int i = 0; i < items; ++i) {
        // The three pieces stand for one item, so the item count stays at `items`. The second
        // piece has an art name unlike its own name and the third is half transparent, so a test
        // can tell whether each is read per piece.
        if (i == multiAt) {
            xml +=
                R"(<asset type="itmulti" name="puzzle" active="0">)"
                R"(<multi type="it" name="puzzle_4_1" pX="1" pY="2" sX="1" sY="1" alpha="1" rot="0"/>)"
                R"(<multi type="it" name="puzzle_4_2" art="puzzle_4_2_moved" pX="3" pY="4" sX="1" sY="1" alpha="1" rot="0"/>)"
                R"(<multi type="it" name="puzzle_4_3" pX="5" pY="6" sX="1" sY="1" alpha="0.5" rot="0"/>)"
                "</asset>";
            continue;
        }
        xml += fmt::format(R"(<asset type="it" name="thing{0}_item_4" item_name="Thing {0}" active="0" )"
                           R"(pX="{0}" pY="10.5" sX="1" sY="1" alpha="1" rot="0"/>)",
                           i);
    }
    // Being last of the items, an item given here gets the index `items`: after 36 ordinary ones
    // it is entry 36.
    xml += extra;
    xml += R"(<asset type="bd" name="deco_4_1" pX="0" pY="0" sX="1" sY="1" alpha="1" rot="0"/>)"
           R"(<asset type="gem" name="gem_4_1" pX="700" pY="80" sX="1" sY="1" alpha="1" rot="0"/>)"
           "</data>";
    return xml;
}

// The words range ends at 35, so a room open to all these ranges needs at least 36 items. The
// story range needs 31 and the images range 12. The tests below choose their item counts around
// these limits.
const ChoiceRanges RANGES{EntryRange{0, 30}, {{HoType::IMAGES, {0, 11}}, {HoType::WORDS, {24, 35}}}};

CheckedLayout check(const std::string& xml, MissingItemArt missing = MissingItemArt::Skip,
                    const std::set<std::string>& absent = {}, RoomReach reach = {})
{
    // Every picture counts as present unless its name is in `absent`, so a test names just the
    // ones it wants missing.
    return checkLayout(readRoomLayout("fernhollow room 4", xml), {missing, true, true}, RANGES, reach,
                       [&](std::string_view name) { return !absent.contains(std::string(name)); });
}

std::string faultOf(const std::function<void()>& load)
{
    try {
        // Anything thrown other than a LayoutError passes through and fails the test, so a refusal
        // of the wrong kind is not taken for a proper one.
        load();
    } catch (const LayoutError& error) {
        return error.what();
    }
    return "no fault";
}

TEST(Layout, EntriesKeepTheirOrderPlacementWordsAndPieces)
{
    const CheckedLayout checked = check(layoutXml(36, 35));
    // One background, 36 items, one overlay and one gem make 39 entries.
    ASSERT_EQ(checked.layout.entries.size(), 39u);
    ASSERT_EQ(checked.itemCount(), 36);
    // item() counts items alone: item 0 is the second entry of the layout, after the background.
    const LayoutEntry& first = checked.item(0);
    EXPECT_EQ(first.type, EntryType::Item);
    EXPECT_EQ(first.word, "Thing 0");
    EXPECT_DOUBLE_EQ(first.placement.y, 10.5);
    const LayoutEntry& multi = checked.item(35);
    EXPECT_EQ(multi.type, EntryType::MultiItem);
    ASSERT_EQ(multi.pieces.size(), 3u);
    // The piece keeps its own name beside the art it is drawn with, and neither replaces the
    // other.
    EXPECT_EQ(multi.pieces[1].name, "puzzle_4_2");
    EXPECT_EQ(multi.pieces[1].art, "puzzle_4_2_moved");
    EXPECT_DOUBLE_EQ(multi.pieces[2].placement.alpha, 0.5);
    EXPECT_DOUBLE_EQ(checked.layout.entries.front().placement.y, -20);
    EXPECT_EQ(checked.layout.entries.back().type, EntryType::Gem);
}

TEST(Layout, AnItemWithoutActiveIsNumberedLikeAnyOther)
{
    const CheckedLayout checked = check(layoutXml(
        36, -1,
        R"(<asset type="it" name="bell_item_4" item_name="bell" pX="1" pY="1" sX="1" sY="1" alpha="1" rot="0"/>)"));
    ASSERT_EQ(checked.itemCount(), 37);
    EXPECT_EQ(checked.item(36).name, "bell_item_4");
    // Leaving the attribute out reads as not active and is no fault, unlike active="1", which is
    // refused.
    EXPECT_FALSE(checked.item(36).active);
}

TEST(Layout, AMissingItemPictureIsSkippedOrRefusedByTheGamesRule)
{
    // 37 items are needed here, since leaving one out must still give the 36 that the words range
    // calls for.
    const CheckedLayout skipped = check(layoutXml(37), MissingItemArt::Skip, {"thing3_item_4"});
    EXPECT_EQ(skipped.itemCount(), 36);
    // The items after the gap move down by one, while the note still tells the index at which the
    // missing one stood.
    EXPECT_EQ(skipped.item(3).name, "thing4_item_4");
    ASSERT_EQ(skipped.notes.size(), 1u);
    EXPECT_NE(skipped.notes[0].find("entry 3 (thing3_item_4)"), std::string::npos) << skipped.notes[0];

    EXPECT_EQ(faultOf([] { check(layoutXml(37), MissingItemArt::Refuse, {"thing3_item_4"}); }),
              "fernhollow room 4, entry 3 (thing3_item_4): no picture \"thing3_item_4\"");
}

TEST(Layout, ABrokenLayoutIsRefusedWithTheRoomAndTheEntry)
{
    // In this and the following layouts the odd item comes after items 0 to 35, which is why the
    // messages speak of entry 36.
    const std::string noPlacement = layoutXml(
        36, -1,
        R"(<asset type="it" name="lamp_item_4" item_name="lamp" active="0" pX="1" sX="1" sY="1" alpha="1" rot="0"/>)");
    const std::string chosen = layoutXml(
        36, -1,
        R"(<asset type="it" name="cup_item_4" item_name="cup" active="1" pX="1" pY="1" sX="1" sY="1" alpha="1" rot="0"/>)");
    const std::string button =
        layoutXml(36, -1, R"(<asset type="sb_btn" name="map" pX="1" pY="1" sX="1" sY="1" alpha="1" rot="0"/>)");
    const std::string wordless = layoutXml(
        36, -1, R"(<asset type="it" name="jug_item_4" active="0" pX="1" pY="1" sX="1" sY="1" alpha="1" rot="0"/>)");
    const std::string badNumber = layoutXml(
        36, -1,
        R"(<asset type="it" name="jar_item_4" item_name="jar" active="0" pX="1" pY="1" sX="1" sY="one" alpha="1" rot="0"/>)");
    // Read as a number by the standard reader, but nothing can be drawn there.
    const std::string endless = layoutXml(
        36, -1,
        R"(<asset type="it" name="jar_item_4" item_name="jar" active="0" pX="inf" pY="1" sX="1" sY="1" alpha="1" rot="0"/>)");
    const std::string undefined =
        layoutXml(36, -1, R"(<asset type="bd" name="deco_4_2" pX="0" pY="0" sX="1" sY="1" alpha="nan" rot="0"/>)");
    // Without a name there is nothing to put in brackets, so the message gives the index alone.
    const std::string nameless =
        layoutXml(36, -1, R"(<asset type="it" item_name="cup" pX="1" pY="1" sX="1" sY="1" alpha="1" rot="0"/>)");
    // Mostly just the telling part of each message is listed. The room's name at the front is
    // checked for all of them in the loop, even for text that does not parse.
    const std::pair<std::string, std::string> cases[] = {
        {noPlacement, "entry 36 (lamp_item_4): it has no pY"},
        {nameless, "fernhollow room 4, entry 36: it has no name"},
        {chosen, "entry 36 (cup_item_4): the item is marked active"},
        {button, "the entry \"map\" is of type \"sb_btn\", and a room has no entries of that type"},
        {wordless, "entry 36 (jug_item_4): the item has no item_name"},
        {badNumber, "entry 36 (jar_item_4): its sY \"one\" is not a number"},
        {endless, "entry 36 (jar_item_4): its pX \"inf\" is not a number"},
        {undefined, "an overlay (deco_4_2): its alpha \"nan\" is not a number"},
        {"<data><asset", "the layout does not parse"},
    };
    for (const auto& [xml, fault] : cases) {
        // The binding is captured under a new name, as not every compiler accepts a structured
        // binding directly in a capture list.
        const std::string message = faultOf([&layout = xml] { check(layout); });
        EXPECT_NE(message.find(fault), std::string::npos) << message;
        // rfind with position 0 can match only at the start, so this asks whether the message
        // begins with the room's name.
        EXPECT_EQ(message.rfind("fernhollow room 4", 0), 0u) << message;
    }
}

TEST(Layout, AnItemIsToldByItsEntryIndexAndAnythingElseByWhatItIs)
{
    // Broken by its missing item_name, so it draws a fault at whatever index it ends up with.
    const std::string wordless = R"(<asset type="it" name="jug_item_4" active="0" pX="1" pY="1" sX="1" sY="1" )"
                                 R"(alpha="1" rot="0"/>)";
    const std::string cobweb = R"(<asset type="trash" name="web_4_1" pX="1" pY="1" sX="1" sY="1" alpha="1" rot="0"/>)";
    struct Case {
        std::string xml;
        std::set<std::string> absent;
        std::string told;
    };
    // In the second case the file holds items 0 to 36 and then the wordless one, which would be
    // 37. With thing3 left out it becomes 36. The other cases show that Skip covers neither a
    // piece of a multi item nor a gem or cobweb: their missing pictures are refused all the same.
    const Case cases[] = {
        {layoutXml(36, 35),
         {"puzzle_4_2_moved"},
         "fernhollow room 4, entry 35 (puzzle): no picture \"puzzle_4_2_moved\""},
        // The item left out gives its index to the next, so the later fault is told by the index rounds know.
        {layoutXml(37, -1, wordless), {"thing3_item_4"}, "fernhollow room 4, entry 36 (jug_item_4): the item has"},
        {layoutXml(36), {"gem_4_1"}, "fernhollow room 4, a gem (gem_4_1): no picture \"gem_4_1\""},
        {layoutXml(36, -1, cobweb), {"web_4_1"}, "fernhollow room 4, a cobweb (web_4_1): no picture \"web_4_1\""},
    };
    for (const Case& each : cases) {
        const std::string message = faultOf([&] { check(each.xml, MissingItemArt::Skip, each.absent); });
        EXPECT_EQ(message.rfind(each.told, 0), 0u) << message;
    }
    // A missing decoration is only told: the background and the overlay by what they are.
    const CheckedLayout bare = check(layoutXml(36), MissingItemArt::Skip, {"deco_4_0", "deco_4_1"});
    ASSERT_EQ(bare.notes.size(), 2u);
    EXPECT_EQ(bare.notes[0].rfind("fernhollow room 4, the background (deco_4_0): no picture", 0), 0u) << bare.notes[0];
    EXPECT_EQ(bare.notes[1].rfind("fernhollow room 4, an overlay (deco_4_1): no picture", 0), 0u) << bare.notes[1];
}

TEST(Layout, ARoomTooShortForTheRangesThatReachItIsRefused)
{
    EXPECT_NE(faultOf([] {
                  // 35 items are numbered 0 to 34, one short of the last entry the words range may
                  // draw.
                  check(layoutXml(35));
              }).find("arcade words rounds choose from entries 24 to 35, but the room has 35 items"),
              std::string::npos);
    // With the second reach flag off, the words range no longer counts. 31 items then satisfy the
    // story range 0 to 30, and 30 items do not.
    EXPECT_EQ(check(layoutXml(31), MissingItemArt::Skip, {}, {true, false}).itemCount(), 31);
    EXPECT_NE(faultOf([] {
                  check(layoutXml(30), MissingItemArt::Skip, {}, {true, false});
              }).find("story rounds"),
              std::string::npos);
    EXPECT_NE(faultOf([] {
                  // Turning both flags off does not lift every demand: 11 items are still too few,
                  // and the message then speaks of all rounds.
                  check(layoutXml(11), MissingItemArt::Skip, {}, {false, false});
              }).find("all rounds"),
              std::string::npos);
}

}  // namespace
}  // namespace games
