#include <algorithm>

#include "MatchThreePlayer.h"
#include "PlayerBot.h"

namespace journeys {
namespace {

/// From the picker into Fernhollow's menu, once its splash has gone.
void openFernhollow(PlayerBot& bot)
{
    bot.tap("btn_loadgame_fernhollow");
    ASSERT_TRUE(bot.waitFor("0", 12)) << "the menu's play button shows once the splash is gone";
}

TEST(FernhollowJourney, EndlessLevelsArePlayedByDragsAndARestartGoesOnFromTheNextOne)
{
    PlayerBot bot("fernhollow-endless");
    bot.start();
    const std::size_t from = bot.mark();
    openFernhollow(bot);
    bot.tap("0");
    bot.tap("MatchThreeMode");
    bot.tap("NewGame");
    ASSERT_TRUE(bot.waitFor("grid", 3));
    EXPECT_EQ(goalTexts(bot), std::vector<std::string>(5, "0/5")) << "the first level asks five of each colour";
    ASSERT_TRUE(playBoard(bot, "onPlay")) << "the first level is won within its minute";
    bot.tap("onPlay");
    ASSERT_TRUE(bot.waitFor("grid", 3));
    EXPECT_EQ(goalTexts(bot), std::vector<std::string>(5, "0/10")) << "the second level asks ten of each";
    bot.tap("onMenu");
    ASSERT_TRUE(bot.waitFor("0", 3));

    bot.restart();
    openFernhollow(bot);
    bot.tap("0");
    bot.tap("MatchThreeMode");
    bot.tap("Continue");
    ASSERT_TRUE(bot.waitFor("grid", 3));
    EXPECT_EQ(goalTexts(bot), std::vector<std::string>(5, "0/10")) << "a restart goes on from the level reached";

    const auto states = bot.states(from);
    const std::vector<std::string> won{"playing", "level_end", "playing", "main_menu"};
    EXPECT_NE(std::search(states.begin(), states.end(), won.begin(), won.end()), states.end());
    EXPECT_EQ(bot.count("show3rdPartyAd()", from), 1U) << "one advert after the won level";
    EXPECT_TRUE(bot.errors().empty());
}

TEST(FernhollowJourney, AnArcadeRunAsksItsDifficultyWithExpertClosedAndOpensItsMap)
{
    PlayerBot bot("fernhollow-arcade");
    bot.start();
    const std::size_t from = bot.mark();
    openFernhollow(bot);
    bot.tap("0");
    bot.tap("ArcadeMode");
    ASSERT_TRUE(bot.waitFor("Normal", 2));
    EXPECT_FALSE(bot.shows("Expert")) << "expert opens only once a map is completed";
    bot.tap("Normal");
    ASSERT_TRUE(bot.waitFor("ho1", 2));
    EXPECT_FALSE(bot.shows("ho2")) << "only the first scene is open";
    bot.tap("ho1");
    ASSERT_TRUE(bot.waitFor("ByAnagram", 2));
    bot.tap("ReturnToMap");
    bot.tap("menu");
    ASSERT_TRUE(bot.waitFor("0", 3));

    bot.restart();
    openFernhollow(bot);
    bot.tap("0");
    bot.tap("ArcadeMode");
    ASSERT_TRUE(bot.waitFor("Normal", 2)) << "nothing played yet: the run starts afresh";
    const auto states = bot.states(from);
    EXPECT_EQ(std::count(states.begin(), states.end(), "level_select"), 1);
    EXPECT_TRUE(bot.errors().empty());
}

}  // namespace
}  // namespace journeys
