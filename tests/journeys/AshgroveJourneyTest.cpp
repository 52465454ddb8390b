#include <algorithm>

#include "PlayerBot.h"

namespace journeys {
namespace {

/// Seconds a found item takes to fly to the panel, and a room to blur away after its last find.
constexpr double FIND_PAUSE = 1.5;
constexpr double ROOM_END = 6;
/// More finds than any room asks for: a room that never ends fails instead of looping.
constexpr int MOST_FINDS = 40;

/// Taps the items the room shows live, one after another, until the room lets none be tapped.
int findEverything(PlayerBot& bot)
{
    int finds = 0;
    for (auto live = bot.reachable("FindableItem"); !live.empty() && finds < MOST_FINDS;
         live = bot.reachable("FindableItem")) {
        bot.tap(live.front());
        ++finds;
        bot.wait(FIND_PAUSE);
    }
    bot.wait(ROOM_END);
    return finds;
}

/// From the picker into Ashgrove's menu, once its splash has gone.
void openAshgrove(PlayerBot& bot)
{
    bot.tap("btn_loadgame_ashgrove");
    ASSERT_TRUE(bot.waitFor("0", 10)) << "the menu's play button shows once the splash is gone";
}

TEST(AshgroveJourney, FromThePickerACasualRoomIsPlayedByTapsAndQuittingLeavesNothingBehind)
{
    PlayerBot bot("ashgrove-casual");
    bot.start();
    const Json before = bot.alive();
    const std::size_t from = bot.mark();

    openAshgrove(bot);
    bot.tap("0");
    bot.tap("onMenu");
    ASSERT_TRUE(bot.waitFor("0", 1)) << "the mode choice's menu button leads back to a live menu";
    bot.tap("0");
    bot.tap("CasualMode");
    bot.tap("ho1");
    bot.tap("ReturnToMap");
    bot.tap("ho1");
    bot.tap("ByPicture");
    ASSERT_TRUE(bot.waitFor("panel", 3)) << "the room shows its panel";

    EXPECT_EQ(findEverything(bot), 12) << "a casual room asks for twelve items";
    ASSERT_TRUE(bot.shows("ho1")) << "a finished room leads back to the casual map";
    bot.tap("onMenu");
    bot.tap("4");
    ASSERT_TRUE(bot.waitFor("btn_loadgame_ashgrove", 3)) << "quitting leads back to the picker";

    const auto states = bot.states(from);
    const std::vector<std::string> played{"playing", "level_end"};
    EXPECT_NE(std::search(states.begin(), states.end(), played.begin(), played.end()), states.end())
        << "the room reports its start and its end";
    EXPECT_EQ(std::count(states.begin(), states.end(), "level_select"), 2) << "each mode choice reports itself";
    EXPECT_TRUE(bot.errors().empty());
    EXPECT_EQ(bot.alive(), before);
}

}  // namespace
}  // namespace journeys
