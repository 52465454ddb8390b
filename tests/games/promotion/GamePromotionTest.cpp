// Which promotion screen each game's module gives, and that the strip's model is made once for a load.

#include <gtest/gtest.h>

#include "games/promotion/AdvertisementScreen.h"
#include "games/promotion/GamePromotion.h"
#include "games/promotion/ProductsScreen.h"
#include "games/promotion/PromotionGame.h"
#include "games/promotion/PromotionServer.h"

namespace games::testing {
namespace {

TEST(GamePromotionTest, EachGameGetsTheScreenItsLayoutDescribes)
{
    // Declared first, so the world outlives every game and promotion that uses its services.
    PromotionServer world(packageFolder());
    // No connectivity and no server address are given, so the model works offline and reads its
    // configuration from the package.
    const PromotionServices services{.http = world.http(),
                                     .images = world.images(),
                                     .package = world.package,
                                     .connectivity = nullptr,
                                     .serverUrl = {},
                                     .appId = "com.glimmerhall.hall"};
    {
        PromotionGame ashgrove(Which::ASHGROVE);
        GamePromotion promotion(*ashgrove.screens, services);
        promotion.start();
        ASSERT_NE(promotion.adVerro(), nullptr) << "started before any opening";
        const AdVerro* made = promotion.adVerro();
        // A repeated start must keep the model already made. Its address was taken beforehand, and
        // the checks after each opening compare against it.
        promotion.start();
        auto first = promotion.moreGames();
        ASSERT_NE(dynamic_cast<AdvertisementScreen*>(first.get()), nullptr);
        EXPECT_EQ(promotion.adVerro(), made);
        auto second = promotion.moreGames(true);
        EXPECT_EQ(promotion.adVerro(), made) << "one model for the whole load";
        ASSERT_NE(dynamic_cast<AdvertisementScreen*>(first.get())->strip(), nullptr)
            << "offline, the packaged strip is there at once";

        // Without services there is nothing to build a model from, so start does nothing and
        // moreGames gives null, which a caller has to expect.
        GamePromotion unconnected(*ashgrove.screens, std::nullopt);
        unconnected.start();
        EXPECT_EQ(unconnected.adVerro(), nullptr);
        EXPECT_EQ(unconnected.moreGames(), nullptr);
    }
    // These two modules get a ProductsScreen, which needs no model, so adVerro() stays null even
    // after start and an opening, although the services are the same.
    for (const Which which : {Which::BRIARSTONE, Which::FERNHOLLOW}) {
        PromotionGame game(which);
        GamePromotion promotion(*game.screens, services);
        promotion.start();
        EXPECT_NE(dynamic_cast<ProductsScreen*>(promotion.moreGames().get()), nullptr) << moduleName(which);
        EXPECT_EQ(promotion.adVerro(), nullptr);
    }
}

}  // namespace
}  // namespace games::testing
