/*
 * Reads the dialog tables and shop catalogues from Ashgrove's and Fernhollow's packaged modules
 * and compares them with fixed lists, so a changed line, speaker or price shows up as a failed
 * comparison. The harness supplies the module and the symbols, and no screen is built. The
 * remaining tests hand short XML texts straight to the parsers to pin down what they accept and
 * refuse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/screens/DialogTable.h"
#include "games/screens/ScreensHarness.h"
#include "games/screens/ShopCatalogue.h"
#include "runtime/modules/ModuleFile.h"

namespace games {
namespace {

using testing::ScreensHarness;
using testing::Which;

/// The longest line a dialog's field shows in full.
constexpr std::size_t LONGEST_LINE = 106;

std::string speakers(const Dialog& dialog)
{
    // Folds a dialog into one letter per line: heroine, ghost, heroine gives "BVB". Whoever is
    // neither ghost nor heroine counts as N.
    std::string tags;
    for (const std::string& line : dialog) {
        const Speaker speaker = DialogTable::speakerOf(line);
        tags += speaker == Speaker::GHOST ? 'V' : (speaker == Speaker::HEROINE ? 'B' : 'N');
    }
    return tags;
}

TEST(Content, TheStoriesHaveTheirDialogsSpeakersAndLengths)
{
    ScreensHarness ashgrove(Which::ASHGROVE);
    const DialogTable ash = DialogTable::load(*ashgrove.module);
    std::vector<std::size_t> lines;
    for (const Dialog& dialog : ash.dialogs()) {
        lines.push_back(dialog.size());
        for (const std::string& line : dialog) {
            // An empty line fails this comparison without throwing, since substr accepts position
            // 0 even there.
            EXPECT_EQ(line.substr(0, 2), "D:");
            // The limit is measured on the text as shown, so the tag in front does not count
            // towards it.
            EXPECT_LE(DialogTable::shown(line).size(), LONGEST_LINE) << line;
        }
    }
    EXPECT_EQ(lines, (std::vector<std::size_t>{4, 3, 4, 3, 1, 3, 1, 2, 3, 3, 3, 1, 3, 2, 2, 4}));

    ScreensHarness fernhollow(Which::FERNHOLLOW);
    const DialogTable fern = DialogTable::load(*fernhollow.module);
    std::vector<std::string> tags;
    for (const Dialog& dialog : fern.dialogs()) {
        tags.push_back(speakers(dialog));
        for (const std::string& line : dialog) {
            EXPECT_LE(DialogTable::shown(line).size(), LONGEST_LINE) << line;
        }
    }
    EXPECT_EQ(tags, (std::vector<std::string>{"BVB", "BB", "BVBVB", "VBB", "BBN", "B", "VBVBB", "B", "VBBB"}));
    EXPECT_EQ(speakers(fern.ending()), "VVBB");
    EXPECT_TRUE(ashgrove.told.empty() && fernhollow.told.empty());
}

TEST(Content, ALineIsShownWithoutItsTagAndANarratorsDash)
{
    EXPECT_EQ(DialogTable::shown("V:Who is there?"), "Who is there?");
    EXPECT_EQ(DialogTable::shown("- Far off, a bell."), "Far off, a bell.");
    EXPECT_EQ(DialogTable::speakerOf("- Far off"), Speaker::NARRATOR);
}

TEST(Content, ADialogTableWithALineTooShortForItsTagIsRefused)
{
    // The line holds its tag and no words, which is enough to refuse the whole table.
    EXPECT_FALSE(DialogTable::parse("<dialogs><dialog><line>B:</line></dialog></dialogs>").ok());
    EXPECT_FALSE(DialogTable::parse("<lines/>").ok());
    const auto table = DialogTable::parse(
        R"(<dialogs><dialog><line>B:One</line></dialog><dialog name="end"><line>V:Two</line></dialog></dialogs>)");
    ASSERT_TRUE(table.ok());
    // Two dialogs go in, but the one named "end" is kept apart as the ending, so the list counts
    // one.
    EXPECT_EQ(table->dialogs().size(), 1u);
    EXPECT_EQ(table->ending(), (Dialog{"V:Two"}));
}

TEST(Content, BothWardrobesHoldFiveCategoriesOfFourWithTheirPrices)
{
    struct Game {
        Which which;
        std::vector<std::uint32_t> rozga;
    };
    for (const Game& game :
         {Game{Which::ASHGROVE, {0, 1800, 2900, 5300}}, Game{Which::FERNHOLLOW, {0, 1400, 1350, 4400}}}) {
        ScreensHarness harness(game.which);
        const ShopCatalogue catalogue = ShopCatalogue::load(*harness.module);
        ASSERT_EQ(catalogue.categories().size(), 5u);
        std::vector<std::uint32_t> prices;
        for (const ShopItemEntry& item : catalogue.categories()[2].items) {
            prices.push_back(item.price);
            // Every picture the shop shows or the heroine wears is in the module.
            EXPECT_TRUE(harness.game->symbols().has(item.graphic)) << item.graphic;
            EXPECT_TRUE(harness.game->symbols().has(item.mainItemGraphic)) << item.mainItemGraphic;
        }
        // The order matters too, and it need not rise: Fernhollow's third item costs 1350, less
        // than the second at 1400.
        EXPECT_EQ(prices, game.rozga);
        // The answers run against the item numbers, 17 giving 0 and 1 giving 4, so a category
        // cannot be computed from an item's number.
        EXPECT_EQ(catalogue.categoryOf(17), 0u);
        EXPECT_EQ(catalogue.categoryOf(1), 4u);
    }
}

TEST(Content, ACatalogueOutOfOrderOrWithoutAFreeFirstItemIsRefused)
{
    // Each text breaks one rule: the first category's id is 1 instead of 0, the first item costs
    // 10, or the id 1 occurs twice.
    const char* wrongOrder = R"(<shop><category id="1"><itemshop id="1" price="0"/></category></shop>)";
    const char* notFree = R"(<shop><category id="0"><itemshop id="1" price="10"/></category></shop>)";
    const char* twice =
        R"(<shop><category id="0"><itemshop id="1" price="0"/><itemshop id="1" price="5"/></category></shop>)";
    for (const char* text : {wrongOrder, notFree, twice}) {
        EXPECT_FALSE(ShopCatalogue::parse(text).ok()) << text;
    }
}

}  // namespace
}  // namespace games
