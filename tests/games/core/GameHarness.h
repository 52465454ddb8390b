#pragma once
/// A game on a stage for the core's tests: a small table, a module made on the fly, the package's fonts, stores
/// in a fresh folder, a silent sound device, a scheduler moved by hand, and what the bus heard of clicks and the
/// game logged.

#include <string>

#include "games/GameStage.h"
#include "games/core/CustomEvents.h"
#include "runtime/audio/ToneOgg.h"
#include "runtime/modules/TestModule.h"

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

/// A module with a plate picture (100x40 units), a centred star (20x20), a sprite, a clip and a state button.
inline runtime::ModuleContent smallModule()
{
    return {{"manifest.xml", runtime::manifestXml()},
            {"pictures/plate.png", runtime::pngOf(200, 80)},
            {"pictures/star.png", runtime::pngOf(40, 40)},
            {"symbols/ui.xml", R"(<symbols>
  <picture name="star" origin="center"/>
  <sprite name="frame"><place symbol="plate"/></sprite>
  <clip name="lamp"><frame><place symbol="plate"/></frame><frame><place symbol="star"/></frame></clip>
  <button name="okButton"><up><place symbol="plate"/></up></button>
</symbols>)"}};
}

/// The small module with the six sounds of a game, each a tone: the music four seconds long, the others short.
inline runtime::ModuleContent moduleWithSounds()
{
    runtime::ModuleContent content = smallModule();
    auto tone = [](double ms) {
        const auto bytes = testing_audio::toneOggMs(ms);
        return std::string(bytes.begin(), bytes.end());
    };
    content["sounds/muza.ogg"] = tone(4000);
    for (const char* name : {"strzal", "zamiana", "zamiana_no", "gwiazdka", "bonus"}) {
        content[std::string("sounds/") + name + ".ogg"] = tone(300);
    }
    return content;
}

/// A game of a table made in code on a module made on the fly, time moving the sound device along.
class GameHarness : public GameStage {
public:
    static constexpr unsigned SEED = 7;

    explicit GameHarness(const GameTable& table = smallTable(), const runtime::ModuleContent& content = smallModule(),
                         HostLink* host = nullptr)
        : GameStage(SEED, Frames{.sound = true}), table_(table)
    {
        module = moduleOf(content, "testgame", tell());
        game = openGame(
            table_, module, [this](std::string_view line) { logged.emplace_back(line); }, host);
        game->bus().listen(CustomEvents::BUTTON_CLICKED, nullptr, [this](runtime::Event& event) {
            const ButtonClick* click = payloadOf<ButtonClick>(event);
            clicks.push_back(click ? click->name : "?");
            lastControl = click ? click->control.lock() : nullptr;
        });
    }

    std::shared_ptr<const runtime::ModuleFile> module;
    std::unique_ptr<Game> game;
    std::vector<std::string> clicks;
    runtime::Ref<runtime::DisplayObject> lastControl;
    std::vector<std::string> logged;

private:
    GameTable table_;
};

}  // namespace games::testing
