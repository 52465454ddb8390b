#include <gtest/gtest.h>

#include "PlayerBot.h"

namespace journeys {
namespace {

/// The picker's services have put up what they show there within this long.
constexpr double PICKER_SETTLES = 10;

/// The service buttons that a game's main menu shows belong to that menu: neither closing the more-games page
/// over the picker nor quitting a game from its main menu leaves them over the picker.
TEST(PickerServicesJourney, TheMainMenusServiceButtonsNeverStayOverThePicker)
{
    PlayerBot bot("picker-services", "services.xml");
    bot.start();
    bot.wait(PICKER_SETTLES);
    const Json before = bot.alive();

    bot.tap("btn_moregames");
    bot.wait(1);
    bot.run("key back");
    bot.wait(PICKER_SETTLES);
    EXPECT_FALSE(bot.shows("emailButton")) << "the more-games page closes onto the picker";
    EXPECT_EQ(bot.alive(), before);

    bot.tap("btn_loadgame_ashgrove");
    ASSERT_TRUE(bot.waitFor("emailButton", 15)) << "Ashgrove's main menu shows the service buttons";
    bot.run("key back");
    ASSERT_TRUE(bot.waitFor("btn_loadgame_ashgrove", 5)) << "the back key quits to the picker";
    bot.wait(PICKER_SETTLES);
    EXPECT_FALSE(bot.shows("emailButton")) << "the buttons leave with the game";
    EXPECT_EQ(bot.alive(), before);
}

}  // namespace
}  // namespace journeys
