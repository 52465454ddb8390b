#include <algorithm>
#include <array>
#include <map>

#include "MatchThreePlayer.h"
#include "PlayerBot.h"
#include "VillagePackage.h"

namespace journeys {
namespace {

/// From the picker into Fernhollow's menu, once its splash has gone.
void openFernhollow(PlayerBot& bot)
{
    bot.tap("btn_loadgame_fernhollow");
    ASSERT_TRUE(bot.waitFor("0", 12)) << "the menu's play button shows once the splash is gone";
}

/// Seconds a found item takes to fly to the panel, and a room to blur away after its last find.
constexpr double FIND_PAUSE = 1.5;
constexpr double ROOM_END = 6;
/// More finds than any room asks for: a room that never ends fails instead of looping.
constexpr int MOST_FINDS = 40;
constexpr int ARCADE_SCENES = 14;
constexpr std::array<std::string_view, 4> VARIANTS{"ByPicture", "BySilhouete", "ByWord", "ByAnagram"};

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

/// Taps away the tips that a room opens with, as a player reads and closes them.
void closeMessages(PlayerBot& bot)
{
    constexpr int MOST_TIPS = 3;
    bot.wait(FIND_PAUSE);
    for (int tip = 0; tip < MOST_TIPS; ++tip) {
        const auto tips = bot.reachable("MessageBox");
        if (tips.empty()) {
            return;
        }
        bot.tap(tips.back());
        bot.wait(FIND_PAUSE);
    }
}

/// Whether a shown text holds `part`.
bool showsText(PlayerBot& bot, std::string_view part)
{
    const auto nodes = bot.screen();
    return std::any_of(nodes.begin(), nodes.end(),
                       [part](const Node& node) { return node.text.find(part) != std::string::npos; });
}

/// Plays one variant of one map scene, from the map back to the map; the summary's score is counted on the way.
void playArcadeScene(PlayerBot& bot, int scene, std::string_view variant)
{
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
    const VillagePackage village;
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
            if (HasFatalFailure()) {
                return;
            }
        }
        if (scene == 6) {
            // Halfway, the app is closed and opened again: the run goes on where it was.
            bot.restart();
            openFernhollow(bot);
            bot.tap("0");
            bot.tap("ArcadeMode");
            bot.tap("Continue");
            ASSERT_TRUE(bot.waitFor("ho8", 3)) << "the restarted run shows the scenes it had opened";
        }
    }
    EXPECT_TRUE(showsText(bot, "completed the game in the casual mode")) << "the completion message";
    EXPECT_TRUE(showsText(bot, "Expert mode is now unlocked"));
    closeMessages(bot);
    bot.tap("menu");
    bot.tap("0");
    bot.tap("ArcadeMode");
    bot.tap("NewGame");
    EXPECT_TRUE(bot.waitFor("Expert", 2)) << "a completed casual run opens expert";

    const auto states = bot.states(from);
    EXPECT_EQ(std::count(states.begin(), states.end(), "playing"), ARCADE_SCENES * 4);
    EXPECT_EQ(std::count(states.begin(), states.end(), "level_end"), ARCADE_SCENES * 4);
    EXPECT_EQ(std::count(states.begin(), states.end(), "game_end"), 1);
    EXPECT_EQ(bot.count("show3rdPartyAd()", from), static_cast<std::size_t>(ARCADE_SCENES * 4));
    EXPECT_TRUE(bot.errors().empty());
}

/// Seconds of play that any story step takes at most, and the match-three moves tried before its skip.
constexpr double LONGEST_STEP = 150;
constexpr double TORCH_PAUSE = 0.8;
constexpr int STORY_BOARD_MOVES = 25;
constexpr double TRY_PAUSE = 1.5;
constexpr int STORY_STEPS = 29;

/// A card memory board: the cards whose pictures the panel asks for, once they can be picked.
bool pickTargets(PlayerBot& bot)
{
    std::vector<std::string> targets;
    std::map<std::string, Node> cards;
    for (const Node& node : bot.screen()) {
        if (node.className == "MemoryCard" && node.reachable()) {
            cards.emplace(node.name, node);
        } else if (node.className == "Bitmap" && !node.name.empty()) {
            // The panel names its pictures as the cards they ask for are named.
            targets.push_back(node.name);
        }
    }
    std::vector<Node> picks;
    for (const std::string& target : targets) {
        if (const auto card = cards.find(target); card != cards.end()) {
            picks.push_back(card->second);
        }
    }
    if (picks.empty()) {
        return false;
    }
    for (const Node& card : picks) {
        bot.tap(card);
        bot.wait(PlayerBot::LOOK_EVERY);
    }
    return true;
}

/// The topmost node on `screen` that a tap reaches and `wanted` picks.
std::optional<Node> topmost(const std::vector<Node>& screen, const std::function<bool(const Node&)>& wanted)
{
    for (auto node = screen.rbegin(); node != screen.rend(); ++node) {
        if (node->reachable() && wanted(*node)) {
            return *node;
        }
    }
    return std::nullopt;
}

/// The items of a torch-lit room that its dark curtain hides, when the curtain is up.
std::vector<Node> darkItems(const std::vector<Node>& screen)
{
    constexpr std::string_view CURTAIN = "zaslona_pochodnia";
    const bool curtain = std::any_of(screen.begin(), screen.end(), [CURTAIN](const Node& node) {
        return node.name == CURTAIN || node.symbol == CURTAIN;
    });
    std::vector<Node> dark;
    for (const Node& node : screen) {
        if (curtain && node.className == "FindableItem" && !node.reachable()) {
            dark.push_back(node);
        }
    }
    return dark;
}

/// One move on the match-three board in front of the bot, if it sees one.
void moveStone(PlayerBot& bot)
{
    const Board board = readBoard(bot);
    if (const auto swap = board.full ? bestSwap(board, wantedColours(bot)) : std::nullopt) {
        const auto from = board.at[swap->row][swap->column];
        const auto to = board.at[swap->toRow][swap->toColumn];
        bot.run(fmt::format("press {} {}", from.first, from.second));
        bot.run(fmt::format("move {} {}", to.first, to.second));
        bot.run(fmt::format("release {} {}", to.first, to.second));
    }
    bot.wait(SWAP_SETTLE);
}

/// Plays the story step on screen, whatever it is, until its summary can be tapped on; false when it never ends.
bool playStep(PlayerBot& bot)
{
    int moves = 0;
    int sent = 0;
    auto named = [](std::string_view name) { return [name](const Node& node) { return node.name == name; }; };
    auto ofClass = [](std::string_view name) { return [name](const Node& node) { return node.className == name; }; };
    for (double waited = 0; waited < LONGEST_STEP; waited += PlayerBot::LOOK_EVERY) {
        const auto screen = bot.screen();
        if (topmost(screen, named("skip_score_btn"))) {
            return true;
        }
        if (const auto next = topmost(screen, named("onCutSceneClick"))) {
            bot.tap(*next);
        } else if (const auto tip = topmost(screen, ofClass("MessageBox"))) {
            bot.tap(*tip);
        } else if (const auto item = topmost(screen, ofClass("FindableItem"))) {
            bot.tap(*item);
            bot.wait(FIND_PAUSE);
        } else if (const auto dark = darkItems(screen); !dark.empty()) {
            // Under the torch: a press away from it sends it there, and what it lights can be tapped.
            const Node& hidden = dark[static_cast<std::size_t>(sent++) % dark.size()];
            bot.run(fmt::format("tap {} {}", hidden.x + hidden.width / 2, hidden.y + hidden.height / 2));
            bot.wait(TORCH_PAUSE);
        } else if (topmost(screen, named("grid")) && moves < STORY_BOARD_MOVES) {
            // A board of the story: played for a while, then skipped as its button offers.
            ++moves;
            moveStone(bot);
        } else if (const auto skip = topmost(screen, named("match_skip_btn"))) {
            bot.tap(*skip);
        } else if (pickTargets(bot)) {
            bot.wait(TRY_PAUSE);
        }
        bot.wait(PlayerBot::LOOK_EVERY);
    }
    return false;
}

TEST(FernhollowJourney, TheStoryIsToldFromItsOpeningDialogToItsEndAcrossARestart)
{
    const VillagePackage village;
    PlayerBot bot("fernhollow-story");
    bot.start();
    const std::size_t from = bot.mark();
    openFernhollow(bot);
    bot.tap("0");
    bot.tap("StoryMode");
    ASSERT_TRUE(bot.waitFor("onCutSceneClick", 2)) << "a first story opens with its dialog";
    for (int step = 0; step < STORY_STEPS; ++step) {
        ASSERT_TRUE(playStep(bot)) << "step " << step << " ends in its summary";
        bot.tap("skip_score_btn");
        if (step == 9) {
            bot.restart();
            openFernhollow(bot);
            bot.tap("0");
            bot.tap("StoryMode");
            bot.tap("Continue");
        }
    }
    ASSERT_TRUE(bot.waitFor("0", 3)) << "the told story leads back to the menu";
    const auto states = bot.states(from);
    EXPECT_EQ(std::count(states.begin(), states.end(), "level_end"), STORY_STEPS);
    EXPECT_EQ(states.back(), "main_menu");
    EXPECT_EQ(std::count(states.begin(), states.end(), "game_end"), 1);
    EXPECT_GE(bot.count("show3rdPartyAd()", from), static_cast<std::size_t>(STORY_STEPS));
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
