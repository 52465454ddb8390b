#pragma once
/// A game on a stage for the core's tests: a small table, the package's fonts, a scheduler moved by hand, and
/// what the bus heard of clicks.

#include <memory>
#include <string>
#include <vector>

#include "games/core/CustomEvents.h"
#include "games/core/Game.h"
#include "runtime/display/FakeWindow.h"
#include "runtime/display/Stage.h"
#include "runtime/input/InputEvent.h"
#include "runtime/text/TextFixtures.h"
#include "runtime/time/Random.h"
#include "runtime/time/Scheduler.h"

namespace games::testing {

inline GameTable smallTable()
{
    GameTable table;
    table.saveName = "Testgame";
    table.gameId = "test.game";
    table.tunables = {.SCENE_NUMBERS = 3, .TOTAL_SCENES_STORE = 3, .GAME_TIME = 60};
    table.record.sceneCount = 3;
    table.record.modeCount = 4;
    table.record.completionModes = {HoType::IMAGES, HoType::SHAPES};
    table.record.summedModes = {HoType::IMAGES, HoType::SHAPES};
    table.widgets.labelFont = "_Call421";
    return table;
}

class GameHarness {
public:
    explicit GameHarness(const GameTable& table = smallTable()) : table_(table)
    {
        game =
            std::make_unique<Game>(table_, Game::Setup{*stage, scheduler, random, runtime::testing::shippedFonts(),
                                                       [this](std::string_view line) { logged.emplace_back(line); }});
        stage->addChild(game->rootRef());
        stage->addChild(game->layersRef());
        game->bus().listen(CustomEvents::BUTTON_CLICKED, nullptr, [this](runtime::Event& event) {
            const ButtonClick* click = payloadOf<ButtonClick>(event);
            clicks.push_back(click ? click->name : "?");
            lastControl = click ? click->control.lock() : nullptr;
        });
    }

    void tap(double x, double y)
    {
        stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Press, x, y}, scheduler.nowMs());
        stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Release, x, y}, scheduler.nowMs());
    }
    void advance(double ms) { scheduler.advanceTo(scheduler.nowMs() + ms); }

    runtime::Scheduler scheduler;
    runtime::Random random{7};
    runtime::testing::FakeWindow window;
    runtime::Ref<runtime::Stage> stage = runtime::make<runtime::Stage>(window);
    std::unique_ptr<Game> game;
    std::vector<std::string> clicks;
    runtime::Ref<runtime::DisplayObject> lastControl;
    std::vector<std::string> logged;

private:
    GameTable table_;
};

}  // namespace games::testing
