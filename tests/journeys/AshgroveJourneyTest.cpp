/*
 * Plays Ashgrove from the game picker as a player would, by tapping what the screen shows, in
 * three journeys: a casual room, the whole story and the endless match-three levels. Helpers enter
 * the game, play one story step to its summary and read the settled total. Each journey marks its
 * start so that reported states and advert requests can be counted from there. It also compares
 * what is alive in the picker before and after the game, and takes that snapshot anew after a
 * restart, because the comparison holds within one run of the app.
 */
#include <algorithm>

#include "BotPlays.h"
#include "PlayerBot.h"

namespace journeys {
namespace {

/// A room blurs away this long after its last find.
constexpr double ROOM_END = 6;
/// More moves than any level needs: a level that never ends fails instead of looping.
constexpr int MOST_TAPS = 400;
constexpr int STORY_STEPS = 50;
// The most points a skipped puzzle may add to the story's total.
constexpr int SKIPPED_PUZZLE_SECONDS = 10;
/// The app is restarted after this step, the one before the second puzzle, whose points buy a bodice.
constexpr int BEFORE_RESTART = 12;
// Compared with what the app writes, so the spelling has to stay as it is there.
constexpr const char* ADVERT_REQUEST = "Calling show advertisment";

/// From the picker into Ashgrove's menu, once its splash has gone.
void openAshgrove(PlayerBot& bot)
{
    bot.tap("btn_loadgame_ashgrove");
    ASSERT_TRUE(bot.waitFor("0", 15)) << "the menu's play button shows once the splash is gone";
}

/// Seconds within which a summary has counted everything into its total.
constexpr double SUMMARY_COUNT = 10;

/// The summary's total once it has counted up.
std::string settledTotal(PlayerBot& bot)
{
    bot.wait(SUMMARY_COUNT);
    // Gives an empty string when no total shows. Callers turn the result into a number, which an
    // empty string would make throw.
    return bot.textOf("tf4").value_or("");
}

/// Plays the story step shown on the map until its summary shows; dialogs are read, tutorials closed, rooms
/// searched, memory cards matched, and the puzzles and match-three boards skipped.
void playStep(PlayerBot& bot, int step)
{
    const auto button = storyStepButton(bot, step);
    ASSERT_TRUE(button) << "step " << step << " is open on the map";
    bot.tap(*button);
    bot.wait(1);
    // Every round looks at the screen afresh and makes at most one kind of move. The order
    // matters: the summary ends the step, then whatever lies over the level is closed, then a skip
    // is tried, and only then are items or cards played.
    for (int moves = 0; moves < MOST_TAPS; ++moves) {
        const auto nodes = bot.screen();
        // The last step's summary is left by onEnd, the earlier ones by onLevelMenu.
        if (PlayerBot::named(nodes, "onLevelMenu") || PlayerBot::named(nodes, "onEnd")) {
            return;
        }
        const auto tutorial = PlayerBot::topmost(nodes, [](const Node& node) {
            return node.className == "TutorialPopup" || node.name == "onCutSceneClick";
        });
        const auto skip = PlayerBot::topmost(nodes, [](const Node& node) {
            return node.className == "SceneButtonView" || node.name == "on_skip_puzzle";
        });
        if (tutorial) {
            bot.tap(*tutorial);
            bot.wait(PlayerBot::LOOK_EVERY);
        } else if (skip) {
            bot.tap(*skip);
            bot.wait(1);
        } else if (!findOne(bot, nodes) && !matchCards(bot, nodes)) {
            // Nothing can be tapped yet, for instance while something is still moving, so time
            // passes before the next look.
            bot.wait(1);
        }
    }
    FAIL() << "step " << step << " never ends";
}

TEST(AshgroveJourney, FromThePickerACasualRoomIsPlayedByTapsAndQuittingLeavesNothingBehind)
{
    PlayerBot bot("ashgrove-casual");
    bot.start();
    const Json before = bot.alive();
    const std::size_t from = bot.mark();

    openAshgrove(bot);
    // The mode choice is opened here, left by its menu button and opened again, which accounts for
    // the two level_select states counted at the end.
    bot.tap("0");
    bot.tap("onMenu");
    ASSERT_TRUE(bot.waitFor("0", 1)) << "the mode choice's menu button leads back to a live menu";
    bot.tap("0");
    bot.tap("CasualMode");
    bot.tap("ho1");
    // Goes back from the room's choice of modes to the map, then in again, to show that the way
    // back leaves the map usable.
    bot.tap("ReturnToMap");
    bot.tap("ho1");
    bot.tap("ByPicture");
    ASSERT_TRUE(bot.waitFor("panel", 3)) << "the room shows its panel";

    int finds = 0;
    // Ends by itself when no item can be tapped; the limit only stops a room that never runs out.
    while (finds < MOST_TAPS && findOne(bot)) {
        ++finds;
    }
    EXPECT_EQ(finds, 12) << "a casual room asks for twelve items";
    bot.wait(ROOM_END);
    ASSERT_TRUE(bot.shows("ho1")) << "a finished room leads back to the casual map";
    bot.tap("onMenu");
    bot.tap("4");
    ASSERT_TRUE(bot.waitFor("btn_loadgame_ashgrove", 3)) << "quitting leads back to the picker";

    const auto states = bot.states(from);
    const std::vector<std::string> played{"playing", "level_end"};
    // Looks for the two states directly one after the other, so another state reported between
    // them would fail the check.
    EXPECT_NE(std::search(states.begin(), states.end(), played.begin(), played.end()), states.end())
        << "the room reports its start and its end";
    EXPECT_EQ(std::count(states.begin(), states.end(), "level_select"), 2) << "each mode choice reports itself";
    EXPECT_EQ(bot.count(ADVERT_REQUEST, from), 1U) << "the end of the room asks for an advert";
    EXPECT_TRUE(bot.errors().empty());
    EXPECT_EQ(bot.alive(), before);
}

TEST(AshgroveJourney, TheStoryFromItsFirstStepToItsClosingDialogAcrossARestart)
{
    PlayerBot bot("ashgrove-story");
    bot.start();
    const std::size_t from = bot.mark();
    openAshgrove(bot);
    bot.tap("0");
    bot.tap("StoryMode");
    ASSERT_FALSE(bot.shows("NewGame")) << "the story asks no question";
    playStep(bot, 1);
    const auto firstLook = bot.heroineLook();
    EXPECT_FALSE(firstLook.empty()) << "the heroine stands beside the summary";
    for (int step = 2; step <= BEFORE_RESTART; ++step) {
        // Step 1 left its summary open, so each round first leaves the previous summary for the
        // map. After the loop, the summary of step 12 is still showing, and the shop is opened
        // from it.
        bot.tap("onLevelMenu");
        playStep(bot, step);
        // A fatal failure inside playStep returns from that function only. Without this check the
        // loop would go on tapping on a screen that is not the expected one.
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    bot.tap("onShop");
    // The blank in " 1" belongs to the match: it rules out an item numbered 1, but would not rule
    // out one numbered 11.
    const auto bought =
        bot.findWhere([](const Node& node) { return node.className == "ShopItem" && !node.name.ends_with(" 1"); });
    ASSERT_TRUE(bought) << "the story's points buy a second bodice";
    bot.tap(*bought);
    bot.wait(1);
    bot.tap("onShopBack");
    // Read after the purchase, so it is the total less what was spent, which is what the restart
    // has to keep.
    const std::string total = settledTotal(bot);
    const auto look = bot.heroineLook();
    ASSERT_NE(total, "");
    EXPECT_NE(look, firstLook) << "the heroine wears what was bought";
    bot.tap("onLevelMenu");

    bot.restart();
    // Taken again because the app is a new run now; the check at the end compares with this one.
    const Json before = bot.alive();
    openAshgrove(bot);
    bot.tap("0");
    bot.tap("StoryMode");
    // With 12 steps played, 13 is open and 14 must not be. The search gives nothing both for a
    // number that is not shown and for a button that cannot be tapped.
    EXPECT_FALSE(storyStepButton(bot, BEFORE_RESTART + 2)) << "only the steps played and the next are open";
    playStep(bot, BEFORE_RESTART + 1);
    // A skipped puzzle earns only the few seconds it leaves on its clock.
    const int kept = std::stoi(total);
    const int after = std::stoi(settledTotal(bot));
    // With 500 points kept, for example, the total after the skipped puzzle may lie between 500
    // and 510.
    EXPECT_GE(after, kept) << "the story score, less what was spent, is kept over the restart";
    EXPECT_LE(after, kept + SKIPPED_PUZZLE_SECONDS);
    EXPECT_EQ(bot.heroineLook(), look) << "and so is the heroine's look";
    bot.tap("onLevelMenu");

    for (int step = BEFORE_RESTART + 2; step <= STORY_STEPS; ++step) {
        playStep(bot, step);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        // The last summary stays open, since the closing dialog is reached from it by onEnd.
        if (step < STORY_STEPS) {
            bot.tap("onLevelMenu");
        }
    }
    bot.tap("onEnd");
    ASSERT_TRUE(bot.waitFor("onCutSceneClick", 2)) << "the closing dialog lies beneath the last summary";
    // Each tap moves the dialog on, and the loop ends when it is gone; the limit keeps a dialog
    // that never closes from hanging the test.
    for (int line = 0; line < MOST_TAPS && bot.shows("onCutSceneClick"); ++line) {
        bot.tap("onCutSceneClick");
        bot.wait(PlayerBot::LOOK_EVERY);
    }
    ASSERT_TRUE(bot.waitFor("promotionStrip", 3)) << "the promotion of the studio's games follows the story's end";
    bot.run("tap 512 250");  // the picture above the strip: anywhere but Play closes
    EXPECT_TRUE(bot.waitFor("0", 3)) << "and closes into the menu";
    bot.tap("4");
    ASSERT_TRUE(bot.waitFor("btn_loadgame_ashgrove", 3));
    EXPECT_EQ(bot.alive(), before) << "nothing of the story outlives the game";

    const auto states = bot.states(from);
    // The mark was set before the restart, so these counts cover both runs: one start, one end and
    // one advert request for each of the 50 steps.
    EXPECT_EQ(std::count(states.begin(), states.end(), "playing"), STORY_STEPS);
    EXPECT_EQ(std::count(states.begin(), states.end(), "level_end"), STORY_STEPS);
    EXPECT_EQ(bot.count(ADVERT_REQUEST, from), static_cast<std::size_t>(STORY_STEPS));
    EXPECT_TRUE(bot.errors().empty());
}

TEST(AshgroveJourney, EndlessMatchThreeLevelsAreWonByRunsAndTheNextLevelIsKeptOverARestart)
{
    PlayerBot bot("ashgrove-endless");
    bot.start();
    const std::size_t from = bot.mark();
    openAshgrove(bot);
    bot.tap("0");
    bot.tap("MatchThreeMode");
    bot.tap("NewGame");
    // The red goal grows by 5 with each level, so after 5 and 10 the continued game must ask for
    // 15.
    for (const char* goal : {"0/5", "0/10"}) {
        ASSERT_TRUE(bot.waitFor("grid", 3));
        EXPECT_EQ(bot.textOf("counter_red"), goal);
        ASSERT_TRUE(playBoard(bot, "onPlay")) << "the level is won";
        bot.tap("onPlay");
    }
    bot.restart();
    // Taken after the restart and before the game is opened, to match the state that quitting has
    // to lead back to.
    const Json before = bot.alive();
    openAshgrove(bot);
    bot.tap("0");
    bot.tap("MatchThreeMode");
    bot.tap("Continue");
    ASSERT_TRUE(bot.waitFor("grid", 3));
    EXPECT_EQ(bot.textOf("counter_red"), "0/15") << "the third level follows the two won";
    bot.tap("onPause");
    bot.tap("onMenu");
    bot.tap("4");
    ASSERT_TRUE(bot.waitFor("btn_loadgame_ashgrove", 3));
    EXPECT_EQ(bot.alive(), before) << "a level left from its pause screen leaves nothing running";

    const auto states = bot.states(from);
    // The two levels won. The third was left from its pause screen and reports no end.
    EXPECT_EQ(std::count(states.begin(), states.end(), "level_end"), 2);
    EXPECT_TRUE(bot.errors().empty());
}

}  // namespace
}  // namespace journeys
