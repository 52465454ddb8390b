// The fixed promotion screens of Briarstone and Fernhollow, and Briarstone's one-product pop-up, on the games'
// real modules: what each button opens, how each closes, and how each looks.

#include <gtest/gtest.h>

#include "games/core/Button.h"
#include "games/core/Game.h"
#include "games/promotion/ProductsScreen.h"
#include "games/promotion/PromotionGame.h"
#include "games/promotion/Quillmere_Advert.h"

namespace games::testing {
namespace {

// Each pair in `products` is a button's name and the package id whose store page it opens. The
// order matters: the test taps the buttons in it and compares the recorded pages in the same
// order.
struct Case {
    Which game;
    const char* closeButton;
    std::vector<std::pair<std::string, std::string>> products;
};

class ProductsScreenTest : public ::testing::TestWithParam<Case> {};

TEST_P(ProductsScreenTest, ProductsOpenTheirPagesEachTimeAndTheCloseButtonEndsTheScreen)
{
    const Case& test = GetParam();
    PromotionGame world(test.game);
    int menus = 0;
    auto screen = runtime::make<ProductsScreen>(*world.screens, ProductsScreen::LAYOUT, [&] { ++menus; });
    world.game->root().addChild(screen);
    world.frame();
    world.shot("promotion");
    ASSERT_EQ(screen->products().size(), test.products.size());

    std::vector<std::string> expected;
    // Two taps per button show that a button still works after its first use. With ashgrove and
    // fernhollow the host must have recorded four pages: ashgrove, ashgrove, fernhollow,
    // fernhollow.
    for (const auto& [button, product] : test.products) {
        auto* control = screen->graphic(button);
        ASSERT_NE(control, nullptr) << button;
        world.tap(*control);
        world.tap(*control);
        expected.insert(expected.end(), 2, product);
    }
    EXPECT_EQ(world.host.pages, expected);
    EXPECT_FALSE(screen->destroyed());
    EXPECT_EQ(menus, 0);

    // `screen` still holds a reference here, so the object can be asked about its state after it
    // has left the stage.
    world.tap(*screen->graphic(test.closeButton));
    EXPECT_TRUE(screen->destroyed());
    EXPECT_EQ(screen->parent(), nullptr);
    EXPECT_EQ(menus, 1);
    // The click is posted straight to the bus, since the ended screen has no button left to tap. A
    // listener that outlived the screen would open a fifth page.
    postData(world.game->bus(), CustomEvents::BUTTON_CLICKED, ButtonClick{test.products.front().first, {}});
    EXPECT_EQ(world.host.pages.size(), expected.size()) << "a closed screen hears the bus no more";
}

// The suffix of each test's name is the game's module name, so a failure names its game; gtest
// needs these names to differ.
INSTANTIATE_TEST_SUITE_P(Games, ProductsScreenTest,
                         ::testing::Values(Case{Which::BRIARSTONE,
                                                "onMenu",
                                                {{"product_ashgrove", "com.glimmerhall.ashgrove"},
                                                 {"product_fernhollow", "com.glimmerhall.fernhollow"}}},
                                           Case{Which::FERNHOLLOW,
                                                "butt_menu_end",
                                                {{"product_ashgrove", "com.glimmerhall.ashgrove"},
                                                 {"product_briarstone", "com.glimmerhall.briarstone"}}}),
                         [](const auto& param) { return std::string(moduleName(param.param.game)); });

TEST(QuillmereAdvertTest, ShowsTheCollectionAndClosesOnItsMenuButton)
{
    PromotionGame briarstone(Which::BRIARSTONE);
    auto popup = runtime::make<Quillmere_Advert>(*briarstone.screens);
    briarstone.game->root().addChild(popup);
    briarstone.frame();
    briarstone.shot("promotion_collection");
    ASSERT_NE(popup->graphic("quillmere_poster"), nullptr);
    briarstone.tap(*popup->graphic("onMenu"));
    EXPECT_TRUE(popup->destroyed());
    // `heard` records both button clicks and controller changes, so equality with this one line
    // also shows that closing asked for no change of controller.
    EXPECT_EQ(briarstone.heard, (std::vector<std::string>{"button_clicked onMenu"}));
}

}  // namespace
}  // namespace games::testing
