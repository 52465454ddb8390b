/*
 * Builds the mini-games of three packaged games, lets them run on a loaded game, and checks that
 * none asks for the menu and that memory cards stay on the stage and clear of the panel. The
 * helpers return makers, closures that build nothing until a test hands them a running Game, so
 * looksOf can list the work first. Each test loads one game and reuses it for all its rounds. A
 * round therefore begins by emptying the root and ends by destroying the scene and stopping the
 * ticker, or the next one would start among leftovers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "games/PackagedGame.h"
#include "games/ashgrove/AshgroveEntry.h"
#include "games/ashgrove/PlayTable.h"
#include "games/briarstone/BriarstoneEntry.h"
#include "games/briarstone/PlayTable.h"
#include "games/core/CustomEvents.h"
#include "games/core/Game.h"
#include "games/core/IScene.h"
#include "games/fernhollow/FernhollowEntry.h"
#include "games/fernhollow/PlayTable.h"
#include "games/minigames/MatchScene.h"
#include "games/minigames/MemoryBoards.h"
#include "games/minigames/MemoryCard.h"
#include "games/minigames/MemoryGame.h"
#include "games/minigames/MiniGameTables.h"
#include "games/minigames/NumberScene.h"
#include "games/minigames/RoundPanels.h"
#include "games/minigames/SceneFiles.h"
#include "games/minigames/SwapPuzzle.h"
#include "games/minigames/SwapPuzzles.h"

// Every mini-game of each game made from its package as its controller makes it, run a while and drawn as the
// player sees it. A board whose shipped art, layout or scene file cannot be played gives up and asks for the menu,
// which fails here; the pictures are left in screenshots/minigames/ beside the tests to be looked at.

namespace games {
namespace {

using Maker = std::function<runtime::Ref<runtime::DisplayObject>(Game&)>;

/// A mini-game to draw: its name, how it is made, and the moments (seconds after it is shown) to draw it at.
struct Look {
    std::string name;
    Maker make;
    // Must rise from first to last: the test advances by the difference between neighbours, so a
    // smaller value after a larger one would ask for negative time.
    std::vector<double> moments;
};

// The module name does more than pick the package: looksOf branches on it, it names the screenshot
// folder and it becomes the suffix of the test name. The tables are held as functions and looked
// up only when needed.
struct GameUnderTest {
    std::string module;
    bridge::EntryFactory entry;
    const MiniGameTable& (*miniGames)();
    const RoundTable& (*round)();
};

MiniGameSetup setupOf(Game& game, const MiniGameTable& table)
{
    // The callback answers nullptr for whatever name it is asked, so a scene made here gets
    // nothing from it.
    return MiniGameSetup{game, table, [](std::string_view) { return nullptr; }};
}

Maker matchLevel(const MiniGameTable& (*miniGames)(), MatchLevel kind)
{
    // The return type is spelled out because the branches return nullptr and a MatchScene
    // reference, from which a lambda cannot deduce one common type. A null result stops the test
    // at its ASSERT_TRUE on what was made.
    return [miniGames, kind](Game& game) -> runtime::Ref<runtime::DisplayObject> {
        auto file = readSceneFile(game, "Json/Scenes.txt");
        if (!file) {
            return nullptr;
        }
        // Takes a copy of the level's goals, so that moving them into the scene leaves the file,
        // passed in the same call, unchanged.
        auto goals = file->goals[0];
        // A file without a time row for level 0 still gives a playable level, with a limit of 140.
        const TimeRow time = file->time(0).value_or(TimeRow{.limit = 140});
        return runtime::make<MatchScene>(setupOf(game, miniGames()), *file, std::move(goals), time, kind);
    };
}

Maker numberLevel(const MiniGameTable& (*miniGames)(), bool training)
{
    return [miniGames, training](Game& game) -> runtime::Ref<runtime::DisplayObject> {
        auto file = readSceneFile(game, "Json/2048Scenes.txt");
        if (!file) {
            return nullptr;
        }
        // Training takes only the pictures from the file: its goal is a single 2048 tile, its time
        // limit is 0 and it gets no bonus row. The normal level reads all three from level 0.
        std::vector<GoalRow> goals = training ? std::vector<GoalRow>{{1, 0, "2048"}} : file->goals[0];
        const TimeRow time = training ? TimeRow{.limit = 0} : file->time(0).value_or(TimeRow{.limit = 60});
        return runtime::make<NumberScene>(setupOf(game, miniGames()), *file, std::move(goals), time,
                                          training ? std::nullopt : file->bonus(0), training);
    };
}

Maker memoryBoardNamed(const GameUnderTest& under, const std::string& name)
{
    // Copies the two function pointers and the name rather than keeping a reference to the
    // GameUnderTest, so the maker stays valid whatever becomes of its argument.
    return
        [miniGames = under.miniGames, round = under.round, name](Game& game) -> runtime::Ref<runtime::DisplayObject> {
            AssetList board = memoryBoard(game, miniGames().memoryBoards, name);
            return runtime::make<MemoryGame>(setupOf(game, miniGames()), std::move(board),
                                             roundPanels(game, round(), RoundRoad{}));
        };
}

Maker swapPuzzleNamed(const std::string& name)
{
    return [name](Game& game) -> runtime::Ref<runtime::DisplayObject> {
        AssetList puzzle = swapPuzzle(game, ashgroveMiniGames().swapPuzzles, name);
        return runtime::make<SwapPuzzle>(setupOf(game, ashgroveMiniGames()), std::move(puzzle));
    };
}

std::vector<Look> looksOf(const GameUnderTest& under, const runtime::ModuleFile& module)
{
    const MiniGameTable& table = under.miniGames();
    std::vector<Look> looks;
    if (table.storySkip) {
        looks.push_back({"MatchStory", matchLevel(under.miniGames, MatchLevel::Story), {1.5}});
    }
    looks.push_back({"MatchEndless", matchLevel(under.miniGames, MatchLevel::Endless), {1.5}});
    // Fernhollow gets no number level here, Briarstone gets it as training and Ashgrove as a timed
    // level.
    if (under.module != "fernhollow") {
        looks.push_back({"NumberLevel", numberLevel(under.miniGames, under.module == "briarstone"), {1.5}});
    }
    for (const MemoryBoardSpec& board : table.memoryBoards) {
        // A board is made from its room, so it is tried once the module holds the room's layout.
        if (!module.contains("layouts/rooms/" + std::to_string(board.room) + ".xml")) {
            continue;
        }
        // Dealt and shown face up, then turned down for the picks.
        looks.push_back({board.name, memoryBoardNamed(under, board.name), {0.3, 3.5, 12}});
    }
    for (const SwapPuzzleSpec& puzzle : table.swapPuzzles) {
        // The whole photo, then the shuffled pieces.
        looks.push_back({puzzle.name, swapPuzzleNamed(puzzle.name), {1, 5}});
    }
    return looks;
}

/// Every card laid out under `object`, in drawing order.
std::vector<const MemoryCard*> cardsIn(const runtime::DisplayObject& object)
{
    // A card ends the descent, so whatever lies inside it is not searched. Other containers are
    // walked child by child and the results joined, and a plain object that is no container gives
    // an empty list.
    if (const auto* card = dynamic_cast<const MemoryCard*>(&object)) {
        return {card};
    }
    std::vector<const MemoryCard*> cards;
    if (const auto* container = dynamic_cast<const runtime::Container*>(&object)) {
        for (const auto& child : container->children()) {
            const auto below = cardsIn(*child);
            cards.insert(cards.end(), below.begin(), below.end());
        }
    }
    return cards;
}

class MiniGameLooks : public ::testing::TestWithParam<GameUnderTest> {
protected:
    void advance(testing::PackagedGame& loaded, double seconds) { loaded.advance(seconds * 1000); }

    void shot(testing::PackagedGame& loaded, const std::string& name)
    {
        loaded.shot(std::filesystem::path("screenshots") / "minigames" / GetParam().module / (name + ".png"));
    }
};

TEST_P(MiniGameLooks, EveryMiniGameIsPlayableFromTheShippedArt)
{
    testing::PackagedGame loaded(GetParam().module, GetParam().entry);
    // Lets the loaded game run for four seconds by itself before its root is cleared for the first
    // look.
    advance(loaded, 4);
    Game& game = loaded.game();
    std::vector<std::string> gaveUp;
    game.bus().listen(CustomEvents::BUTTON_CLICKED, nullptr, [&](runtime::Event& event) {
        // Other buttons may be clicked without harm; only onMenu counts as giving up. The same
        // check is put on the mini-game itself below, so the request is caught whether it is sent
        // on the bus or on the view.
        if (const ButtonClick* click = payloadOf<ButtonClick>(event); click && click->name == "onMenu") {
            gaveUp.push_back(click->name);
        }
    });
    // Only the mini-game on the stage, as its controller leaves it: the menu and what the flow lays over it go.
    std::vector<const runtime::DisplayObject*> ours;
    // Runs again before each picture, because objects added while time passes would otherwise
    // show. It works at three levels: the root keeps what is in `ours`, main keeps the root and
    // the layers, and the stage keeps main.
    const auto onlyMiniGames = [&] {
        for (int index = 0; index < game.root().numChildren(); ++index) {
            runtime::DisplayObject* child = game.root().childAt(index);
            child->setVisible(std::find(ours.begin(), ours.end(), child) != ours.end());
        }
        for (int index = 0; index < loaded.main().numChildren(); ++index) {
            runtime::DisplayObject* child = loaded.main().childAt(index);
            child->setVisible(child == &game.root() || child == &game.layers());
        }
        for (int index = 0; index < loaded.stage->numChildren(); ++index) {
            runtime::DisplayObject* child = loaded.stage->childAt(index);
            child->setVisible(child == &loaded.main());
        }
    };
    for (const Look& look : looksOf(GetParam(), loaded.module())) {
        SCOPED_TRACE(look.name);
        game.root().removeChildren();
        game.layers().removeChildren();
        gaveUp.clear();
        auto shown = look.make(game);
        ASSERT_TRUE(shown);
        shown->listen(CustomEvents::BUTTON_CLICKED, nullptr, [&](runtime::Event& event) {
            if (const ButtonClick* click = payloadOf<ButtonClick>(event); click && click->name == "onMenu") {
                gaveUp.push_back(click->name);
            }
        });
        game.root().addChild(shown);
        // The mini-game and what it lays on the root itself (a memory board's panel).
        ours.clear();
        // Gathered right after the mini-game is added and before time moves. Anything laid on the
        // root later is missing from the list and so hidden in the pictures.
        for (int index = 0; index < game.root().numChildren(); ++index) {
            ours.push_back(game.root().childAt(index));
        }
        double at = 0;
        for (double moment : look.moments) {
            // Moments count from when the mini-game is shown, so only the remainder is advanced.
            // For a memory board's 0.3, 3.5 and 12 the steps are 0.3, 3.2 and 8.5 seconds.
            advance(loaded, moment - at);
            at = moment;
            onlyMiniGames();
            // Several moments need different file names, so tenths of a second are appended: 0.3,
            // 3.5 and 12 give _3, _35 and _120. A single picture keeps the plain name.
            shot(loaded, look.moments.size() == 1 ? look.name : look.name + "_" + std::to_string(int(moment * 10)));
        }
        EXPECT_TRUE(gaveUp.empty()) << look.name << " could not be played";
        if (auto* scene = dynamic_cast<IScene*>(shown.get())) {
            scene->destroy();
        }
        game.ticker().stopTime();
    }
    EXPECT_TRUE(loaded.told.empty());
}

TEST_P(MiniGameLooks, EveryMemoryCardLiesWholeOnTheStageAboveThePanel)
{
    testing::PackagedGame loaded(GetParam().module, GetParam().entry);
    advance(loaded, 4);
    Game& game = loaded.game();
    const runtime::Size stage{1024, 600};
    int boards = 0;
    for (const MemoryBoardSpec& spec : GetParam().miniGames().memoryBoards) {
        if (!loaded.module().contains("layouts/rooms/" + std::to_string(spec.room) + ".xml")) {
            continue;
        }
        SCOPED_TRACE(spec.name);
        ++boards;
        game.root().removeChildren();
        auto board = memoryBoardNamed(GetParam(), spec.name)(game);
        ASSERT_TRUE(board);
        game.root().addChild(board);
        // Dealt and turned face up.
        advance(loaded, 2);
        const runtime::DisplayObject* panel = game.root().childByName("panel");
        // An assertion rather than an expectation, since the pointer is dereferenced next.
        ASSERT_NE(panel, nullptr);
        // The panel's strip and what reads above it, its countdown among them.
        const double panelTop = panel->bounds(&game.root()).y;
        int cards = 0;
        for (const MemoryCard* card : cardsIn(*board)) {
            // Measured in the root's coordinates like the panel's top, so the two can be compared
            // however deep the card is nested.
            const runtime::Rect box = card->bounds(&game.root());
            EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= stage.width && box.bottom() <= stage.height)
                << card->name() << " runs off the stage";
            EXPECT_LE(box.bottom(), panelTop) << card->name() << " runs under the panel";
            ++cards;
        }
        // Without this count a board that laid out no cards would pass, as the loop above would
        // check nothing.
        EXPECT_EQ(cards, spec.cards);
        if (auto* scene = dynamic_cast<IScene*>(board.get())) {
            scene->destroy();
        }
        game.ticker().stopTime();
    }
    // Boards whose room layout is absent are skipped, so this fails a game for which all of them
    // were skipped.
    EXPECT_GT(boards, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Games, MiniGameLooks,
    ::testing::Values(GameUnderTest{"ashgrove", ashgrove::makeEntry, ashgroveMiniGames, ashgroveRound},
                      GameUnderTest{"fernhollow", fernhollow::makeEntry, fernhollowMiniGames, fernhollowRound},
                      GameUnderTest{"briarstone", briarstone::makeEntry, briarstoneMiniGames, briarstoneRound}),
    [](const auto& game) { return game.param.module; });

}  // namespace
}  // namespace games
