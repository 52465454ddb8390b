/*
 * Checks the dressed figure and the shop on harnesses that open a real game with its screens. One
 * avatar object is shared by the screens of a game: putting a screen on the root moves her there,
 * and ending a pop-up sends her back after a delay. Purchases change the balance, the list of
 * bought items and the current look, and saved state is checked by reading the record or opening a
 * second harness on the first one's data folder.
 */
#include <gtest/gtest.h>

#include "games/screens/BaseCutScene.h"
#include "games/screens/MainItem.h"
#include "games/screens/PauseScreen.h"
#include "games/screens/PointSummary.h"
#include "games/screens/ScreensHarness.h"
#include "games/screens/ShopView.h"

namespace games {
namespace {

using testing::ScreensHarness;
using testing::Which;

// Pairs of category and item id. The ids fall as the categories rise: category 0 starts at item
// 17, category 4 at item 1.
std::vector<LookEntry> basicLook()
{
    return {{0, 17}, {1, 13}, {2, 9}, {3, 5}, {4, 1}};
}

TEST(Avatar, ANewRecordDressesHerInTheFirstItemOfEveryCategory)
{
    for (const Which which : {Which::ASHGROVE, Which::FERNHOLLOW}) {
        ScreensHarness harness(which);
        EXPECT_EQ(harness.game->gameInfo.currentLookVec, basicLook());
        EXPECT_EQ(harness.screens->avatar()->shownItem(4), 1u);
        EXPECT_TRUE(harness.told.empty());
    }
    ScreensHarness briarstone(Which::BRIARSTONE);
    EXPECT_EQ(briarstone.screens->avatar(), nullptr);
    EXPECT_EQ(briarstone.screens->shop(), nullptr);
}

TEST(Avatar, ASavedLookIsShownItemByItemAndAnUnknownItemShowsNothing)
{
    ScreensHarness first(Which::ASHGROVE);
    first.game->gameInfo.currentLookVec = {{0, 19}, {1, 14}, {2, 11}, {3, 8}, {4, 2}, {5, 21}};
    first.game->save().saveData(first.game->gameInfo);
    // Opens the folder that `first` wrote, so `first` has to stay alive while this harness is in
    // use.
    ScreensHarness harness(Which::ASHGROVE, first.data.path());
    MainItem& avatar = *harness.screens->avatar();
    const std::vector<std::optional<std::uint32_t>> shown{avatar.shownItem(0), avatar.shownItem(1), avatar.shownItem(2),
                                                          avatar.shownItem(3), avatar.shownItem(4)};
    EXPECT_EQ(shown, (std::vector<std::optional<std::uint32_t>>{19, 14, 11, 8, 2}));
    // Five categories are asked for above, while the record keeps its sixth entry, {5, 21}:
    // showing a look must not drop what it cannot show.
    EXPECT_EQ(harness.game->gameInfo.currentLookVec.size(), 6u) << "the look is shown, not changed";
}

TEST(Avatar, PlacingHerOnAScreenTakesHerFromTheLastAndABorrowingPopUpGivesHerBack)
{
    ScreensHarness harness(Which::ASHGROVE);
    MainItem& avatar = *harness.screens->avatar();
    auto cutScene = harness.screens->cutScene();
    harness.game->root().addChild(cutScene);
    EXPECT_EQ(avatar.parent(), cutScene.get());
    auto pause = runtime::make<PauseScreen>(*harness.screens);
    harness.game->root().addChild(pause);
    EXPECT_EQ(avatar.parent(), pause.get());
    pause->destroy();
    // She is on no screen between the end of the pop-up and the end of the delay.
    EXPECT_EQ(avatar.parent(), nullptr);
    // RETURN_DELAY is in seconds and advance() takes milliseconds; the extra 20 carries the clock
    // past the moment she is due.
    harness.advance(MainItem::RETURN_DELAY * 1000 + 20);
    EXPECT_EQ(avatar.parent(), cutScene.get());
    EXPECT_EQ(avatar.x(), MainItem::PLACE.x);
    EXPECT_DOUBLE_EQ(avatar.scaleX(), MainItem::SCALE);
}

TEST(Avatar, PlacingHerCancelsAReturnStillToCome)
{
    ScreensHarness harness(Which::ASHGROVE);
    MainItem& avatar = *harness.screens->avatar();
    auto cutScene = harness.screens->cutScene();
    harness.game->root().addChild(cutScene);
    auto summary = harness.screens->pointSummary(10);
    harness.game->root().addChild(summary);
    // From here her return to the cut scene is waiting, and the shop has to cancel it by taking
    // her.
    summary->destroy();
    // The shop takes her before her way back to the cut scene comes due.
    auto shop = harness.screens->shop();
    harness.game->root().addChild(shop);
    harness.advance(1000);
    EXPECT_EQ(avatar.parent(), shop.get());
}

runtime::Ref<ShopView> openShop(ScreensHarness& harness)
{
    // The cast is unchecked, so this is for Ashgrove and Fernhollow, which have a shop;
    // Briarstone's shop() is null.
    auto shop = std::static_pointer_cast<ShopView>(harness.screens->shop());
    harness.game->root().addChild(shop);
    return shop;
}

ShopItem& itemOf(ShopView& shop, std::uint32_t id)
{
    for (const auto& item : shop.items()) {
        if (item->id() == id) {
            return *item;
        }
    }
    // Throws instead of returning null, so a wrong id ends the test with a message.
    throw std::logic_error("no such item");
}

TEST(Shop, APurchaseIsChargedOnceWornAtOnceAndThereAfterARestart)
{
    ScreensHarness harness(Which::ASHGROVE);
    harness.game->constants.SCORE_POINTS = 2000;
    auto shop = openShop(harness);
    ShopItem& bodice = itemOf(*shop, 18);  // 1200
    harness.tap(bodice);
    // 2000 - 1200 leaves 800, and the shop's own text must show the same figure.
    EXPECT_EQ(harness.game->constants.SCORE_POINTS, 800);
    EXPECT_EQ(shop->balanceText()->text(), "800");
    EXPECT_EQ(harness.screens->avatar()->shownItem(0), 18u);
    EXPECT_FALSE(bodice.tf()->visible()) << "a bought item shows no price";
    // Item 17 joins the bought list while the balance stays at 800, so it costs nothing. Tapping
    // the bodice again then only puts it back on.
    harness.tap(itemOf(*shop, 17));
    harness.tap(bodice);
    EXPECT_EQ(harness.game->constants.SCORE_POINTS, 800) << "bought once, worn again for nothing";
    EXPECT_EQ(harness.game->gameInfo.boughtItem, (std::vector<std::uint32_t>{18, 17}));

    // The test never saves by itself, so what this second harness finds was stored by the taps.
    ScreensHarness restarted(Which::ASHGROVE, harness.data.path());
    EXPECT_EQ(restarted.game->constants.SCORE_POINTS, 800);
    EXPECT_EQ(restarted.game->gameInfo.boughtItem, (std::vector<std::uint32_t>{18, 17}));
    EXPECT_EQ(restarted.screens->avatar()->shownItem(0), 18u);
    auto again = openShop(restarted);
    EXPECT_FALSE(itemOf(*again, 18).tf()->visible());
    EXPECT_TRUE(restarted.reachable(itemOf(*again, 18)));
}

TEST(Shop, AnItemDearerThanTheBalanceIsGreyAndCannotBeTapped)
{
    ScreensHarness harness(Which::FERNHOLLOW);
    // Lies between two prices of the same category: 1400 is out of reach and 1350 is not, leaving
    // 30 after the purchase.
    harness.game->constants.SCORE_POINTS = 1380;
    auto shop = openShop(harness);
    harness.tap(*shop->tabs()[2]);
    EXPECT_EQ(shop->shownCategory(), 2u);
    ShopItem& second = itemOf(*shop, 10);  // 1400
    ShopItem& third = itemOf(*shop, 11);   // 1350
    EXPECT_FALSE(harness.reachable(second));
    EXPECT_EQ(second.tf()->defaultFormat().color, ShopItem::TOO_DEAR_COLOUR);
    harness.tap(third);
    EXPECT_EQ(harness.game->constants.SCORE_POINTS, 30);
    // Asked after the purchase, so the price is judged against the remaining 30.
    EXPECT_EQ(itemOf(*shop, 20).tf()->defaultFormat().color, ShopItem::TOO_DEAR_COLOUR);
    // Reads the stored record and not the one in memory, which shows that the new look was saved.
    EXPECT_EQ(harness.game->save().loadData()->currentLookVec[2], (LookEntry{2, 11}));
}

TEST(Shop, OnlyTheChosenCategoryShowsItsFourItemsAndTheShopTakesEveryTap)
{
    ScreensHarness harness(Which::ASHGROVE);
    auto summary = harness.screens->pointSummary(0);
    harness.game->root().addChild(summary);
    auto* next = summary->graphic("onLevelMenu");
    auto shop = openShop(harness);
    EXPECT_FALSE(harness.reachable(*next)) << "the summary's buttons beneath do not answer";
    harness.tap(*shop->tabs()[4]);
    int shown = 0;
    for (const auto& item : shop->items()) {
        // Counting as well as comparing matters: the comparison alone would also hold if the
        // category had no items.
        shown += item->visible() ? 1 : 0;
        EXPECT_EQ(item->visible(), item->categoryId() == 4);
    }
    EXPECT_EQ(shown, 4);
    harness.tap(*shop->graphic("onShopBack"));
    EXPECT_EQ(harness.clicks.back(), "onShopBack");
}

}  // namespace
}  // namespace games
