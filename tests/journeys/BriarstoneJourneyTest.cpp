#include <algorithm>
#include <array>

#include "BotPlays.h"
#include "PlayerBot.h"

namespace journeys {
namespace {

constexpr int SLOTS = 14;
constexpr std::array<std::string_view, 4> FIND_MODES{"ByPicture", "BySilhouete", "ByWord", "RememberBtn"};
/// Longer than any room or board takes when played straight through, remembering included.
constexpr double LONGEST_LEVEL = 240;
constexpr std::string_view ADVERT = "show advertisment";
/// More slides than a number board takes to fill up.
constexpr int MOST_SLIDES = 3000;

/// A player of Briarstone: into the town from the picker, through its intro, and through its screens.
class TownBot : public PlayerBot {
public:
    using PlayerBot::PlayerBot;

    /// From the picker to the town's menu: the splash, then the intro's pages one after another.
    void openTown()
    {
        tap("btn_loadgame_briarstone");
        for (double waited = 0; waited < 60 && !shows("0"); waited += LOOK_EVERY) {
            if (const auto next = find("onAnimBtn")) {
                tap(*next);
            }
            wait(LOOK_EVERY);
        }
        ASSERT_TRUE(shows("0")) << "the menu shows after the intro";
    }

    /// Closes the tips and messages that stand over the screen, with the texts they showed.
    std::vector<std::string> closeWindows()
    {
        std::vector<std::string> said;
        for (int closing = 0; closing < 4; ++closing) {
            const auto window = findWhere([](const Node& node) {
                return node.className == "ShortTextlMessage" || node.className == "TutorialPopup" ||
                       node.className == "TutorialMatchNum";
            });
            if (!window) {
                break;
            }
            for (const Node& node : screen()) {
                if (node.className == "Text" && !node.text.empty()) {
                    said.push_back(node.text);
                }
            }
            tap(*window);
            wait(LOOK_EVERY);
        }
        return said;
    }

    /// Plays the room or board on screen until its summary can be tapped on; false when it never ends.
    bool playToSummary()
    {
        for (double waited = 0; waited < LONGEST_LEVEL; waited += LOOK_EVERY) {
            if (shows("onNext")) {
                return true;
            }
            closeWindows();
            const auto nodes = screen();
            if (findOne(*this, nodes)) {
                waited += FIND_PAUSE;
            } else if (matchCards(*this, nodes)) {
                waited += 2 * SETTLE;
            } else {
                wait(LOOK_EVERY);
            }
        }
        return false;
    }

    /// Whether the window of a lost level shows.
    bool lost()
    {
        const auto nodes = screen();
        return std::any_of(nodes.begin(), nodes.end(),
                           [](const Node& node) { return node.className == "TimeUpScreen"; });
    }

    /// The total that the map shows.
    std::string mapScore() { return textOf("score").value_or(""); }

    /// What the map shows of every slot: its badges, by picture.
    std::vector<std::string> mapLook()
    {
        std::vector<std::string> look;
        for (const Node& node : screen()) {
            if (node.symbol.starts_with("ib_")) {
                look.push_back(node.symbol);
            }
        }
        return look;
    }
};

long countOf(const std::vector<std::string>& states, std::string_view state)
{
    return std::count(states.begin(), states.end(), state);
}

TEST(BriarstoneJourney, TheArcadeIsPlayedToItsCompletionAcrossARestartAndOpensExpert)
{
    TownBot bot("briarstone-arcade");
    bot.start();
    Json before = bot.alive();
    const std::size_t from = bot.mark();
    bot.openTown();
    bot.tap("0");
    ASSERT_FALSE(bot.waitFor("Expert", 1)) << "expert is closed on a first run";
    bot.tap("Casual");

    int rooms = 0;
    std::vector<std::string> said;
    for (int slot = 0; slot < SLOTS; ++slot) {
        for (std::string_view mode : FIND_MODES) {
            bot.tap(fmt::format("ho{}", slot + 1));
            bot.tap(mode);
            ASSERT_TRUE(bot.playToSummary()) << "slot " << slot + 1 << " in " << mode << " ends";
            bot.tap("onNext");
            ++rooms;
            const auto shown = bot.closeWindows();
            said.insert(said.end(), shown.begin(), shown.end());
        }
        if (slot == 6) {
            const std::string score = bot.mapScore();
            const auto look = bot.mapLook();
            bot.restart();
            before = bot.alive();
            bot.openTown();
            bot.tap("0");
            bot.tap("Continue");
            ASSERT_TRUE(bot.waitFor("ho8", 2)) << "the map comes at once with the saved progress";
            EXPECT_EQ(bot.mapScore(), score);
            EXPECT_EQ(bot.mapLook(), look);
        }
    }
    EXPECT_NE(std::find_if(said.begin(), said.end(),
                           [](const std::string& text) {
                               return text.find("completed the game in the casual mode") != std::string::npos;
                           }),
              said.end())
        << "the map tells of the completion";

    bot.tap("onMenu");
    bot.tap("0");
    bot.tap("NewGame");
    EXPECT_TRUE(bot.waitFor("Expert", 2)) << "expert opens once the map is complete";
    bot.tap("Expert");
    bot.tap("onMenu");
    bot.tap("4");
    ASSERT_TRUE(bot.waitFor("btn_loadgame_briarstone", 3)) << "quitting leads back to the picker";
    EXPECT_EQ(bot.alive(), before) << "nothing of the town outlives it";

    const auto states = bot.states(from);
    EXPECT_EQ(countOf(states, "playing"), rooms);
    EXPECT_EQ(countOf(states, "level_end"), rooms);
    EXPECT_EQ(countOf(states, "game_end"), 1) << "the completed map is shown once before the new game";
    // Each room's end asks for an advert twice: the relay and the controller each ask.
    EXPECT_EQ(bot.count(ADVERT, from), static_cast<std::size_t>(2 * rooms));
    EXPECT_TRUE(bot.errors().empty());
}

TEST(BriarstoneJourney, TheFourteenMemoryBoardsAndLevelsOfTheNumbersMode)
{
    TownBot bot("briarstone-bonus");
    bot.start();
    const Json before = bot.alive();
    const std::size_t from = bot.mark();
    bot.openTown();
    bot.tap("bonusMode");
    bot.tap("MemoryMode");
    for (int board = 0; board < SLOTS; ++board) {
        ASSERT_TRUE(bot.playToSummary()) << "board " << board + 1 << " is cleared";
        bot.tap("onNext");
    }
    ASSERT_TRUE(bot.waitFor("0", 3)) << "the last board's summary leads to the menu";

    bot.tap("bonusMode");
    bot.tap("NumberMode");
    bot.tap("Continue");
    bot.closeWindows();
    // Slides round the four ways until the board is full and no move is left.
    constexpr std::array<std::pair<double, double>, 4> WAYS{{{-150, 0}, {0, 150}, {150, 0}, {0, -150}}};
    int slides = 0;
    for (; slides < MOST_SLIDES && !bot.lost(); ++slides) {
        const auto [dx, dy] = WAYS[slides % WAYS.size()];
        bot.run("press 672 297");
        bot.run(fmt::format("move {} {}", 672 + dx / 2, 297 + dy / 2));
        bot.run(fmt::format("release {} {}", 672 + dx, 297 + dy));
        bot.wait(0.3);
    }
    ASSERT_TRUE(bot.lost()) << "a full board loses the level";
    EXPECT_GT(slides, 10);
    bot.tap("onPlayAgainTime");
    ASSERT_TRUE(bot.waitFor("numberGrid", 3)) << "a new level";
    bot.tap("onMenu");
    bot.tap("4");
    ASSERT_TRUE(bot.waitFor("btn_loadgame_briarstone", 3)) << "quitting leads back to the picker";
    EXPECT_EQ(bot.alive(), before) << "nothing of the boards and levels outlives the town";

    const auto states = bot.states(from);
    EXPECT_EQ(countOf(states, "playing"), SLOTS + 2);
    EXPECT_EQ(countOf(states, "level_end"), SLOTS);
    EXPECT_EQ(bot.count(ADVERT, from), static_cast<std::size_t>(2 * SLOTS + 1));
    EXPECT_TRUE(bot.errors().empty());
}

}  // namespace
}  // namespace journeys
