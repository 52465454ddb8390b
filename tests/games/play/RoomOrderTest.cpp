/*
 * Pins the order of entries in the room layouts of three games. Each layout is read from the
 * game's package, reduced to a short text of runs and compared with a table written by hand.
 * `shapeOf` builds that text out of the names that `kindOf` gives to single entries, and the test
 * calls it for the layout of each room in a game's round table. The same pass looks up the torch's
 * symbols for torch rooms and demands that no two items of a room go by one word.
 */
#include <gtest/gtest.h>

#include <map>

#include "ShippedGames.h"
#include "games/play/SpyGlassHoScenes.h"
#include "games/play/rules/ItemWords.h"
#include "games/play/rules/RoomLayout.h"

namespace games {
namespace {

using testing::openShipped;
using testing::roomNumber;
using testing::Shipped;
using testing::shippedGames;

/// The order of each shipped layout, runs of one kind written once with their length: "bg" the background,
/// "over" and "over2" the overlays, "it" single items, "multiN" a multi-part item of N pieces, "gem" bonus gems,
/// "web" decoys. An entry index is the number of item entries before it, so these also fix where the multi-part
/// item stands and which items are drawn over an overlay.
const std::map<std::string, std::map<std::string, std::string>> SHAPES = {
    {"ashgrove",
     {{"1", "bg it*41 multi5 gem*2"},
      {"1_2", "bg it*40 multi5 gem*2"},
      {"2", "bg it*41 multi5 over gem*4"},
      {"2_2", "bg it*46 multi5 over gem*4"},
      {"3", "bg it*37 over gem*5"},
      {"3_2", "bg it*40 over gem*5"},
      {"4", "bg it*34 over it*6 gem*4"},
      {"5", "bg it*40 over gem*3"},
      {"5_2", "bg it*31 gem*3 it*13 over"},
      {"6", "bg it*38 over it*3 gem*4"},
      {"6_2", "bg it*17 gem*4 it*18 over it*6 over2 it"},
      {"7", "bg it*37 gem*4"},
      {"8", "bg it*36 gem*3"},
      {"9", "bg it*39 gem*3"},
      {"10", "bg it*42 gem*4"}}},
    {"fernhollow",
     {{"1", "bg it*35 multi3 over"},
      {"2", "bg it*36 over"},
      {"3", "bg it*36 over"},
      {"3_2", "bg it*36 over"},
      {"4", "bg it*35 multi3 over gem*4"},
      {"4_2", "bg it*35 multi3 gem over gem*3"},
      {"5", "bg it*35 multi3 over"},
      {"6", "bg it*36 over gem*3"},
      {"7", "bg it*35 multi5 over"},
      {"8", "bg it*36 over gem"},
      {"9", "bg it*36 over gem*3"},
      {"10", "bg it*36 over"},
      {"11", "bg it*37 over gem*3 web*4"},
      {"12", "bg it*36 over gem*4 web*4"},
      {"12_2", "bg it*36 over gem*4"},
      {"13", "bg it*36 over gem*3"},
      {"14", "bg it*36 over gem*3 web*4"}}},
    {"briarstone",
     {{"1", "bg it*36 over"},
      {"2", "bg it*37 over"},
      {"3", "bg it*36 over"},
      {"4", "bg it*36 over"},
      {"5", "bg it*37 over"},
      {"6", "bg it*36 over"},
      {"7", "bg it*36 over"},
      {"8", "bg it*36 over"},
      {"9", "bg it*36 over"},
      {"10", "bg it*36 over"},
      {"11", "bg it*37 over"},
      {"12", "bg it*36 over"},
      {"13", "bg it*38 over"},
      {"14", "bg it*36 over"}}},
};

// Goes by the entry's type first and by its name only where the type does not settle it. `room`
// must be the bare number: for layout "6_2" the background is named "deco_6_0", not "deco_6_2_0".
std::string kindOf(const LayoutEntry& entry, std::string_view room)
{
    switch (entry.type) {
    case EntryType::Item:
        return "it";
    case EntryType::MultiItem:
        // The piece count is part of the kind, so an item that drops from five pieces to four
        // turns "multi5" into "multi4" and fails the comparison.
        return "multi" + std::to_string(entry.pieces.size());
    case EntryType::Gem:
        return "gem";
    case EntryType::Trash:
        return "web";
    default:
        break;
    }
    const std::string deco = "deco_" + std::string(room) + "_";
    if (entry.name == deco + "0") {
        return "bg";
    }
    if (entry.name == deco + "1") {
        return "over";
    }
    // A decoration with any other number becomes "deco", a word that no expected shape holds, so
    // an unforeseen one fails the test instead of passing unnoticed.
    return entry.name == deco + "2" ? "over2" : "deco";
}

// Only neighbours of one kind are merged: bg, it, it, over, it gives "bg it*2 over it", so items
// on either side of an overlay stay apart. A layout without entries gives an empty text.
std::string shapeOf(const RoomLayout& layout, std::string_view room)
{
    std::vector<std::pair<std::string, int>> runs;
    for (const LayoutEntry& entry : layout.entries) {
        const std::string kind = kindOf(entry, room);
        if (!runs.empty() && runs.back().first == kind) {
            ++runs.back().second;
        } else {
            runs.emplace_back(kind, 1);
        }
    }
    std::string shape;
    for (const auto& [kind, count] : runs) {
        shape += (shape.empty() ? "" : " ") + kind + (count > 1 ? "*" + std::to_string(count) : "");
    }
    return shape;
}

TEST(RoomOrder, EveryRoomVariantHasItsLayoutInTheOrderItsRoundsNeedWithDistinctWords)
{
    // Counts the rooms of the round tables, not the layouts. Torch variants share a layout with a
    // first visit, hence 49 rooms against the 46 shapes above.
    std::size_t variants = 0;
    for (const Shipped& shipped : shippedGames()) {
        std::vector<std::string> told;
        auto module = openShipped(shipped.game, told);
        ASSERT_TRUE(module);
        for (const RoomInfo& room : shipped.table->rooms) {
            ++variants;
            const std::string label = shipped.game + " room " + std::string(room.key);
            SCOPED_TRACE(label);
            auto bytes = module->read("layouts/rooms/" + std::string(room.layout) + ".xml");
            ASSERT_TRUE(bytes.ok());
            const RoomLayout layout =
                readRoomLayout(label, {reinterpret_cast<const char*>(bytes->data()), bytes->size()});
            const auto& shapes = SHAPES.at(shipped.game);
            // A layout key without a row in the table stops the test here with a plain failure;
            // `at` on the next line would throw instead.
            ASSERT_TRUE(shapes.contains(std::string(room.layout)));
            EXPECT_EQ(shapeOf(layout, roomNumber(room.layout)), shapes.at(std::string(room.layout)));
            if (room.view == RoomView::Torch) {
                for (std::string_view part :
                     {SpyGlassHoScenes::CURTAIN, SpyGlassHoScenes::MASK, SpyGlassHoScenes::TORCH}) {
                    EXPECT_TRUE(module->symbols().find(part)) << part;
                }
            }

            // Remembers which entry took a word first, so that a clash can name both. The map is
            // new for each room: the same word may come back in another one.
            std::map<std::string, std::string> words;
            for (const LayoutEntry& entry : layout.entries) {
                if (entry.type != EntryType::Item && entry.type != EntryType::MultiItem) {
                    continue;
                }
                // The layout's own word counts only if the game's table says that layouts carry
                // words and this entry has one; otherwise the word is derived from the symbol's
                // name. In lower case, "Key" and "key" clash.
                const std::string word = lowerCase(
                    shipped.table->layouts.wordsInLayout && entry.word ? *entry.word : wordOfSymbol(entry.name));
                // `emplace` leaves an existing entry alone, so on a clash `taken` still points at
                // the earlier item.
                const auto [taken, fresh] = words.emplace(word, entry.name);
                EXPECT_TRUE(fresh) << entry.name << " and " << taken->second << " are both \"" << word << "\"";
            }
        }
    }
    // Ashgrove's ten rooms and five second visits, Fernhollow's fourteen, three second visits and three torch
    // variants, Briarstone's fourteen.
    EXPECT_EQ(variants, 49U);
}

}  // namespace
}  // namespace games
