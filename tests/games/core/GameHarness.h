#pragma once
/// A game on a stage for the core's tests: a small table, a module made on the fly, the package's fonts, stores
/// in a fresh folder, a silent sound device, a scheduler moved by hand, and what the bus heard of clicks and the
/// game logged.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "games/core/CustomEvents.h"
#include "games/core/Game.h"
#include "runtime/audio/NullAudioDevice.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/audio/ToneOgg.h"
#include "runtime/display/FakeWindow.h"
#include "runtime/display/Stage.h"
#include "runtime/input/InputEvent.h"
#include "runtime/modules/ModuleFile.h"
#include "runtime/modules/Symbols.h"
#include "runtime/modules/TestModule.h"
#include "runtime/storage/NamedStores.h"
#include "runtime/storage/TestFiles.h"
#include "runtime/text/TextFixtures.h"
#include "runtime/time/Clock.h"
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

class GameHarness {
public:
    static constexpr double FRAME_MS = 1000.0 / 60;

    explicit GameHarness(const GameTable& table = smallTable(), const runtime::ModuleContent& content = smallModule(),
                         HostLink* host = nullptr)
        : table_(table)
    {
        auto opened = runtime::ModuleFile::fromBytes(runtime::zipOf(content), "testgame",
                                                     [this](std::string_view line) { told.emplace_back(line); });
        EXPECT_TRUE(opened.ok()) << opened.error();
        module = std::make_shared<const runtime::ModuleFile>(std::move(*opened));
        game = std::make_unique<Game>(
            table_, Game::Setup{.stage = *stage,
                                .scheduler = scheduler,
                                .random = random,
                                .fonts = runtime::testing::shippedFonts(),
                                .symbols = runtime::Symbols::create(module, runtime::testing::shippedFonts()),
                                .stores = stores,
                                .mixer = mixer,
                                .log = [this](std::string_view line) { logged.emplace_back(line); },
                                .host = host});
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
    /// Taps where a tap really reaches `object`; fails the test when nothing does.
    void tap(const runtime::DisplayObject& object)
    {
        const auto point = stage->reachablePoint(object);
        ASSERT_TRUE(point) << object.name() << " cannot be reached";
        tap(point->x, point->y);
    }
    /// Moves the game's time and the sound device's together, a frame at a time, as the run loop does.
    void advance(double ms)
    {
        const double until = scheduler.nowMs() + ms;
        while (scheduler.nowMs() < until) {
            scheduler.advanceTo(std::min(until, scheduler.nowMs() + FRAME_MS));
            audioClock.set(scheduler.nowMs());
            mixer.update();
        }
    }

    runtime::TempFolder data;
    runtime::NamedStores stores{data.path()};
    runtime::Scheduler scheduler;
    runtime::ManualClock audioClock;
    runtime::NullAudioDevice device{audioClock};
    runtime::SoundMixer mixer{device};
    runtime::Random random{7};
    runtime::testing::FakeWindow window;
    runtime::Ref<runtime::Stage> stage = runtime::make<runtime::Stage>(window);
    std::shared_ptr<const runtime::ModuleFile> module;
    std::unique_ptr<Game> game;
    std::vector<std::string> clicks;
    runtime::Ref<runtime::DisplayObject> lastControl;
    std::vector<std::string> logged;
    std::vector<std::string> told;

private:
    GameTable table_;
};

}  // namespace games::testing
