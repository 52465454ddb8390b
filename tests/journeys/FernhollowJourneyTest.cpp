/*
 * Plays Fernhollow through a PlayerBot as a user would, by tapping named buttons and reading what
 * the screen shows. Each test takes a mark after the first start, plays one mode, restarts the app
 * on the way and checks that progress came back. At the end it counts the states and log lines
 * since the mark, which ties the screens seen to the states and adverts that the app reported. The
 * restart falls between the two halves of a run, so the final counts cover both.
 */
#include <algorithm>
#include <array>

#include "MatchThreePlayer.h"
#include "PlayerBot.h"
#include "VillagePlayer.h"

namespace journeys {
namespace {

// Fourteen scenes in four variants each make 56 plays, the number that the arcade run's state and
// advert counts are held to.
constexpr int ARCADE_SCENES = 14;
constexpr std::array<std::string_view, 4> VARIANTS{"ByPicture", "BySilhouete", "ByWord", "ByAnagram"};
constexpr int STORY_STEPS = 29;

/// The story step after which the app is restarted.
constexpr int BEFORE_RESTART = 9;

/// What the map shows of every scene: its badges, by picture.
std::vector<std::string> mapLook(PlayerBot& bot)
{
    // The symbols keep the order in which the screen lists them, so comparing two looks fails on a
    // moved badge as well as on a changed one.
    std::vector<std::string> look;
    for (const Node& node : bot.screen()) {
        if (node.symbol.starts_with("i_")) {
            look.push_back(node.symbol);
        }
    }
    return look;
}

/// From the picker into Fernhollow's menu, once its splash has gone.
void openFernhollow(PlayerBot& bot)
{
    bot.tap("btn_loadgame_fernhollow");
    ASSERT_TRUE(bot.waitFor("0", 12)) << "the menu's play button shows once the splash is gone";
}

/// Plays one variant of one map scene, from the map back to the map; the summary's score is counted on the way.
void playArcadeScene(PlayerBot& bot, int scene, std::string_view variant)
{
    // Scenes count from zero and buttons from one: scene 0 is tapped as ho1, scene 13 as ho14.
    const std::string button = fmt::format("ho{}", scene + 1);
    bot.tap(button);
    bot.tap(variant);
    closeMessages(bot);

    // Twelve items, an item in pieces taking a tap for each piece.
    ASSERT_GE(findEverything(bot), 12) << button << " " << variant;
    bot.tap("skip_score_btn", 10);
    // Back on the map, or under a message that the map tells.
    ASSERT_TRUE(bot.waitFor(button, 3) || !bot.reachable("MessageBox").empty())
        << "back on the map after " << button << " " << variant;
}

TEST(FernhollowJourney, ACasualArcadeRunIsPlayedToItsCompletionAcrossARestartAndOpensExpert)
{
    PlayerBot bot("fernhollow-arcade-run");
    bot.start();
    const std::size_t from = bot.mark();
    openFernhollow(bot);
    bot.tap("0");
    bot.tap("ArcadeMode");
    bot.tap("Casual");
    for (int scene = 0; scene < ARCADE_SCENES; ++scene) {
        for (const std::string_view variant : VARIANTS) {
            playArcadeScene(bot, scene, variant);
            // An ASSERT that fails inside playArcadeScene leaves only that function. Without this
            // check the loop would go on tapping from whatever screen the failed scene ended on.
            if (HasFatalFailure()) {
                return;
            }
        }
        // Scene 6 is the seventh, so 28 of the 56 plays are done here, and ho8 is the button of
        // the scene that comes next.
        if (scene == 6) {
            // Halfway, the app is closed and opened again: the run goes on where it was.
            const auto score = bot.textOf("score");
            const auto look = mapLook(bot);
            ASSERT_FALSE(look.empty()) << "the map shows what each scene has done";
            bot.restart();
            openFernhollow(bot);
            bot.tap("0");
            bot.tap("ArcadeMode");
            bot.tap("Continue");
            ASSERT_TRUE(bot.waitFor("ho8", 3)) << "the restarted run shows the scenes it had opened";
            EXPECT_EQ(bot.textOf("score"), score) << "and its total";
            EXPECT_EQ(mapLook(bot), look) << "and what each scene has done";
        }
    }
    // The completion texts are looked for before closeMessages, while their messages can still be
    // on the screen.
    EXPECT_TRUE(showsText(bot, "completed the game in the casual mode")) << "the completion message";
    EXPECT_TRUE(showsText(bot, "Expert mode is now unlocked"));
    closeMessages(bot);
    bot.tap("menu");
    bot.tap("0");
    bot.tap("ArcadeMode");
    bot.tap("NewGame");
    EXPECT_TRUE(bot.waitFor("Expert", 2)) << "a completed casual run opens expert";

    const auto states = bot.states(from);
    // The restart is made from the map, between two scenes, so no play is cut short or repeated
    // and the counts are exactly 56.
    EXPECT_EQ(std::count(states.begin(), states.end(), "playing"), ARCADE_SCENES * 4);
    EXPECT_EQ(std::count(states.begin(), states.end(), "level_end"), ARCADE_SCENES * 4);
    EXPECT_EQ(std::count(states.begin(), states.end(), "game_end"), 1);
    EXPECT_EQ(bot.count("show3rdPartyAd()", from), static_cast<std::size_t>(ARCADE_SCENES * 4));
    EXPECT_TRUE(bot.errors().empty());
}

TEST(FernhollowJourney, TheStoryIsToldFromItsOpeningDialogToItsEndAcrossARestart)
{
    PlayerBot bot("fernhollow-story");
    bot.start();
    const std::size_t from = bot.mark();
    openFernhollow(bot);
    bot.tap("0");
    bot.tap("StoryMode");
    ASSERT_TRUE(bot.waitFor("onCutSceneClick", 2)) << "a first story opens with its dialog";
    std::string score;
    std::vector<std::string> look;
    for (int step = 0; step < STORY_STEPS; ++step) {
        ASSERT_TRUE(playStep(bot)) << "step " << step << " ends in its summary";
        // This is the first summary after the restart. Step 10 may have earned points of its own,
        // so the total is compared with "at least", while the look has to be the same. The stoi of
        // score relies on step 9 having stored a non-empty text.
        if (step == BEFORE_RESTART + 1) {
            EXPECT_GE(std::stoi(bot.textOf("tf1").value_or("0")), std::stoi(score))
                << "the story's points are kept over the restart";
            EXPECT_EQ(bot.heroineLook(), look) << "and so is the heroine's look";
        }
        if (step == BEFORE_RESTART) {
            // The story's points buy her something to wear before the app is closed.
            const auto firstLook = bot.heroineLook();
            ASSERT_FALSE(firstLook.empty()) << "the heroine stands beside the summary";
            bot.tap("shop_btn");
            const auto bought = bot.findWhere(
                [](const Node& node) { return node.className == "ShopItem" && !node.name.ends_with(" 1"); });
            ASSERT_TRUE(bought) << "the story's points buy something";
            bot.tap(*bought);
            bot.wait(1);
            bot.tap("NextLevel");
            // Score and look are read after the purchase, on the way out of the shop. A total read
            // before it would still include the points spent, and the check after the restart
            // could then fail.
            score = bot.textOf("tf1").value_or("");
            look = bot.heroineLook();
            ASSERT_NE(score, "");
            EXPECT_NE(look, firstLook) << "the heroine wears what was bought";
        }
        // This tap comes before the restart, so the app is closed when step 9's summary has
        // already been left, and Continue takes up step 10.
        bot.tap("skip_score_btn");
        if (step == BEFORE_RESTART) {
            bot.restart();
            openFernhollow(bot);
            bot.tap("0");
            bot.tap("StoryMode");
            bot.tap("Continue");
        }
    }
    ASSERT_TRUE(bot.waitFor("0", 3)) << "the told story leads back to the menu";
    const auto states = bot.states(from);
    // With no time-up there are 30 playing states: 29 steps and the one that the restart cut off.
    // Two time-ups would make it 32, with 31 adverts asked for, of which the 29 from summaries are
    // in the log.
    const auto played = std::count(states.begin(), states.end(), "playing");
    EXPECT_GE(played, STORY_STEPS);
    EXPECT_EQ(std::count(states.begin(), states.end(), "level_end"), STORY_STEPS);
    EXPECT_EQ(states.back(), "main_menu");
    EXPECT_EQ(std::count(states.begin(), states.end(), "game_end"), 1);
    // A step ends in its summary or in a time-up, and either asks for one advert; a time-up's step is played again,
    // as is the one that the restart left. Only the summaries' requests are written to the log.
    EXPECT_EQ(bot.count("show advertisment", from), static_cast<std::size_t>(played - 1));
    EXPECT_EQ(bot.count("show3rdPartyAd()", from), static_cast<std::size_t>(STORY_STEPS));
    EXPECT_EQ(bot.count("GAMESTATE_MAIN_MENU", from),
              static_cast<std::size_t>(std::count(states.begin(), states.end(), "main_menu")));
    EXPECT_TRUE(bot.errors().empty());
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
    // The board shows five goals, one for each colour, and all of them have to read the same.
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
    // std::search wants these four states side by side: a level won, then the next one begun and
    // left for the menu with no level_end between.
    const std::vector<std::string> won{"playing", "level_end", "playing", "main_menu"};
    EXPECT_NE(std::search(states.begin(), states.end(), won.begin(), won.end()), states.end());
    // The second level is left by onMenu without being won, so it must add no advert to the first
    // level's one.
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
    // The scene's variants are opened but none is chosen, so nothing is played. That is what lets
    // the run after the restart ask for a difficulty again.
    bot.tap("ReturnToMap");
    bot.tap("menu");
    ASSERT_TRUE(bot.waitFor("0", 3));

    bot.restart();
    openFernhollow(bot);
    bot.tap("0");
    bot.tap("ArcadeMode");
    ASSERT_TRUE(bot.waitFor("Normal", 2)) << "nothing played yet: the run starts afresh";
    const auto states = bot.states(from);
    // Only the first visit gets as far as the map. The second stops at the choice of difficulty,
    // so one level_select is right for both together.
    EXPECT_EQ(std::count(states.begin(), states.end(), "level_select"), 1);
    EXPECT_TRUE(bot.errors().empty());
}

}  // namespace
}  // namespace journeys
