#pragma once
// A game on a stage for the mini-game tests: a module made on the fly with small stand-ins for the mini-games'
// pictures and a scene file, the package's fonts, a scheduler moved by hand, a record with stars, and what the
// bus heard. Input goes through the stage, as a player's would.

#include <string>

#include "games/GameStage.h"
#include "games/core/CustomEvents.h"
#include "games/core/GameInfo.h"
#include "games/minigames/MiniGameSetup.h"
#include "games/minigames/MiniGameTables.h"
#include "games/minigames/SceneFiles.h"
#include "games/minigames/SwapPuzzles.h"
#include "runtime/modules/TestModule.h"

namespace games::testing {

inline GameTable miniGameTable()
{
    GameTable table;
    table.saveName = "Minigames";
    table.gameId = "test.minigames";
    table.tunables = {.SCENE_NUMBERS = 6, .TOTAL_SCENES_STORE = 6, .GAME_TIME = 150};
    table.record.sceneCount = 6;
    table.record.modeCount = 4;
    table.record.completionModes = {HoType::IMAGES};
    table.record.summedModes = {HoType::IMAGES};
    return table;
}

/// A match-three file whose level 0 wants one red gem and has 60 seconds, and whose level 1 has no time row.
inline std::string matchFile()
{
    return R"({"scenes": {
  "common": {
    "gems": [{"url": "pictures/gem_blue.png", "type": "blue"}, {"url": "pictures/gem_green.png", "type": "green"},
             {"url": "pictures/gem_purple.png", "type": "purple"}, {"url": "pictures/gem_red.png", "type": "red"},
             {"url": "pictures/gem_yellow.png", "type": "yellow"}],
    "specialGraph": [{"url": "pictures/special_arrow.png", "type": "arrow"},
                     {"url": "pictures/special_cross.png", "type": "cross"}]},
  "scene1": {"deco": [{"url": "pictures/bg_match.png", "xPos": 0, "yPos": 0, "type": "bg"}]},
  "timeArr": [[60, 50, 40]],
  "toComplete": [[[1, 0, "red"]], [[1, 0, "red"]]]}})";
}

/// A numbers file whose level 0 wants a tile of 8 in 90 seconds, with 10 bonus seconds for each 4 made.
inline std::string numbersFile()
{
    std::string tiles;
    for (int value = 2; value <= 2048; value *= 2) {
        tiles += std::string(tiles.empty() ? "" : ", ") + R"({"url": "pictures/tile_)" + std::to_string(value) +
                 R"(.png", "type": ")" + std::to_string(value) + R"("})";
    }
    return R"({"scenes": {"common": {"gems": [)" + tiles + R"(], "specialGraph": [{}]},
  "scene1": {"deco": [{"url": "pictures/bg_numbers.png", "xPos": 0, "yPos": 0, "type": "bg"}]},
  "timeArr": [[90, 80, 70]], "toComplete": [[[1, 0, "8"]]], "questBonusTimeArr": [[4, 10]]}})";
}

inline runtime::ModuleContent miniGameModule()
{
    runtime::ModuleContent content{{"manifest.xml", runtime::manifestXml()},
                                   {"assets/Json/Scenes.txt", matchFile()},
                                   {"assets/Json/Broken.txt", R"({"scenes": {}})"},
                                   {"layouts/play/panel.xml", "<data/>"},
                                   {"pictures/slot_time_bar_background.png", runtime::pngOf(40, 8)},
                                   {"pictures/slot_time_bar_frame.png", runtime::pngOf(40, 8)},
                                   {"assets/Json/2048Scenes.txt", numbersFile()},
                                   {"pictures/bg_numbers.png", runtime::pngOf(64, 40)},
                                   {"pictures/tile_top.png", runtime::pngOf(290, 290)},
                                   {"pictures/Logo.png", runtime::pngOf(530, 160)},
                                   {"pictures/awers.png", runtime::pngOf(280, 184)},
                                   {"pictures/rewers_tlo.png", runtime::pngOf(280, 184)},
                                   {"pictures/item_hud.png", runtime::pngOf(120, 120)},
                                   {"pictures/deco_4_0.png", runtime::pngOf(64, 40)},
                                   {"pictures/deco_8_0@1x.png", runtime::pngOf(1024, 600)},
                                   {"pictures/bg_puzzle.png", runtime::pngOf(64, 40)},
                                   {"pictures/wood.png", runtime::pngOf(64, 40)},
                                   {"pictures/puzzle_skip_btn.png", runtime::pngOf(470, 182)},
                                   {"symbols/cards.xml", R"(<symbols><picture name="awers" origin="center"/>
<picture name="rewers_tlo" origin="center"/></symbols>)"},
                                   {"pictures/bg_match.png", runtime::pngOf(64, 40)},
                                   {"pictures/time_bar.png", runtime::pngOf(520, 116)},
                                   {"pictures/progressBar.png", runtime::pngOf(520, 28)},
                                   {"pictures/pause_btn.png", runtime::pngOf(140, 140)},
                                   {"pictures/match_skip_btn.png", runtime::pngOf(300, 112)},
                                   {"pictures/match_menu_btn.png", runtime::pngOf(300, 112)},
                                   {"pictures/ButtonBG.png", runtime::pngOf(400, 112)}};
    for (const char* name : {"gem_blue", "gem_green", "gem_purple", "gem_red", "gem_yellow"}) {
        content[std::string("pictures/") + name + ".png"] = runtime::pngOf(152, 152);
    }
    for (int value = 2; value <= 2048; value *= 2) {
        content["pictures/tile_" + std::to_string(value) + ".png"] = runtime::pngOf(290, 290);
    }
    for (const char* name : {"special_arrow", "special_cross"}) {
        content[std::string("pictures/") + name + ".png"] = runtime::pngOf(128, 128);
    }
    return content;
}

/// A memory board of a room picture and `cards` cards, all of one picture, each starting at its own place.
inline std::string memoryBoard(int cards, const std::string& tutorial = "")
{
    std::string list = "<data" + (tutorial.empty() ? std::string() : " tutorial=\"" + tutorial + "\"") + ">" +
                       R"(<asset type="bd" name="deco_4_0" pX="0" pY="-100" sX="1" sY="1" alpha="1" rot="0"/>)";
    for (int k = 0; k < cards; ++k) {
        list += R"(<asset type="m" name="item_hud" item_name="thing" active="0" pX=")" + std::to_string(30 * k) +
                R"(" pY="200" sX="1" sY="1" alpha="1" rot=")" + std::to_string(k % 3) + R"("/>)";
    }
    return list + "</data>";
}

/// A swap puzzle of room 8's photo, with its tutorial while story step 2 has no stars when `tutorial` is set.
inline AssetList puzzleList(bool tutorial = false, int room = 8)
{
    SwapPuzzleSpec spec{.name = "SwapPuzzle1", .room = room};
    if (tutorial) {
        spec.tutorial = "PuzzleTutorial";
        spec.tutorialStep = 2;
    }
    return swapPuzzleOf(spec);
}

class MiniGameHarness : public GameStage {
public:
    static constexpr unsigned SEED = 7;

    explicit MiniGameHarness(const MiniGameTable& miniGames = ashgroveMiniGames(),
                             const runtime::ModuleContent& content = miniGameModule())
        : GameStage(SEED), table_(miniGameTable()), miniGames_(miniGames)
    {
        module = moduleOf(content, "minigames", [](std::string_view line) { ADD_FAILURE() << line; });
        game = openGame(table_, module, [this](std::string_view line) { logged.emplace_back(line); });
        for (std::string_view word : {CustomEvents::SCENE_FINISHED, CustomEvents::TIME_END}) {
            game->bus().listen(word, nullptr, [this, word] { heard.emplace_back(word); });
        }
        game->bus().listen(CustomEvents::BUTTON_CLICKED, nullptr, [this](runtime::Event& event) {
            const ButtonClick* click = payloadOf<ButtonClick>(event);
            heard.push_back("click " + (click ? click->name : std::string("?")));
        });
    }

    MiniGameSetup setup() { return MiniGameSetup{*game, miniGames_, {}}; }
    GameInfo& record() { return game->gameInfo; }
    SceneFile file(std::string_view name = "Json/Scenes.txt") { return *readSceneFile(*game, name); }

    void pointer(runtime::PointerPhase phase, runtime::Point at)
    {
        stage->handleInput(runtime::PointerInput{phase, at.x, at.y}, scheduler.nowMs());
    }
    /// Presses at `from`, moves by `by` in small steps and releases there.
    void drag(runtime::Point from, runtime::Point by)
    {
        pointer(runtime::PointerPhase::Press, from);
        for (int step = 1; step <= 4; ++step) {
            pointer(runtime::PointerPhase::Move, from + by * (step / 4.0));
        }
        pointer(runtime::PointerPhase::Release, from + by);
    }
    /// Moves time on in one step of `seconds`.
    void advance(double seconds) { scheduler.advanceTo(scheduler.nowMs() + seconds * 1000); }
    /// Runs frames until `done` holds, for at most `seconds`; answers whether it came to hold.
    template <class F> bool advanceUntil(F done, double seconds)
    {
        constexpr double STEP = 0.05;
        for (double waited = 0; waited < seconds && !done(); waited += STEP) {
            advance(STEP);
        }
        return done();
    }

    std::shared_ptr<const runtime::ModuleFile> module;
    std::unique_ptr<Game> game;
    std::vector<std::string> heard;
    std::vector<std::string> logged;

private:
    GameTable table_;
    const MiniGameTable& miniGames_;
};

}  // namespace games::testing
