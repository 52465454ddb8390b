#pragma once
/// One of the three games on a stage for the screens' tests, with its real module from the package, its screens
/// table and a record of its own: the package's fonts, stores in a fresh folder, a silent sound device, a
/// scheduler moved by hand, and what the bus heard. It can draw the stage into a PNG, as the player would see it.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "games/core/CustomEvents.h"
#include "games/core/Game.h"
#include "games/screens/ScreenSet.h"
#include "games/screens/ScreenTables.h"
#include "runtime/audio/NullAudioDevice.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/display/FakeWindow.h"
#include "runtime/display/Stage.h"
#include "runtime/input/InputEvent.h"
#include "runtime/modules/ModuleFile.h"
#include "runtime/modules/Symbols.h"
#include "runtime/render/Image.h"
#include "runtime/render/SoftwareCompositor.h"
#include "runtime/storage/NamedStores.h"
#include "runtime/storage/TestFiles.h"
#include "runtime/text/TextFixtures.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Random.h"
#include "runtime/time/Scheduler.h"

namespace games::testing {

enum class Which { ASHGROVE, FERNHOLLOW, BRIARSTONE };

inline const char* moduleName(Which which)
{
    switch (which) {
    case Which::ASHGROVE:
        return "ashgrove";
    case Which::FERNHOLLOW:
        return "fernhollow";
    case Which::BRIARSTONE:
        break;
    }
    return "briarstone";
}

/// The record and widgets of each game, as their screens read them.
inline GameTable tableOf(Which which)
{
    const std::vector<HoType> four{HoType::IMAGES, HoType::SHAPES, HoType::WORDS, HoType::ANAGRAM};
    GameTable table;
    table.saveName = moduleName(which);
    table.gameId = moduleName(which);
    switch (which) {
    case Which::ASHGROVE:
        table.tunables = {.SCENE_NUMBERS = 50, .TOTAL_SCENES_STORE = 50, .GAME_TIME = 150};
        table.record = {.sceneCount = 50,
                        .casualSceneCount = 10,
                        .modeCount = 4,
                        .sceneList = RecordLayout::SceneList::STORY,
                        .completionModes = four,
                        .summedModes = four,
                        .lastStoryStep = 51};
        table.widgets.textButtonFont = "_Call421";
        break;
    case Which::FERNHOLLOW:
        table.tunables = {.SCENE_NUMBERS = 14, .TOTAL_SCENES_STORE = 28, .GAME_TIME = 60};
        table.record = {.sceneCount = 14,
                        .modeCount = 7,
                        .sceneList = RecordLayout::SceneList::ARCADE,
                        .completionModes = four,
                        .summedModes = {HoType::IMAGES, HoType::SHAPES, HoType::WORDS, HoType::ANAGRAM, HoType::FRENZY,
                                        HoType::NEGATIVE, HoType::MEMORY},
                        .lastStoryStep = 29};
        table.widgets.buttonsAnswerOnce = true;
        table.widgets.textButtonFont = "BelweLtBt";
        table.widgets.layoutButtonsCentred = false;
        table.widgets.screenHearsLayoutButtons = true;
        break;
    case Which::BRIARSTONE: {
        const std::vector<HoType> modes{HoType::IMAGES, HoType::SHAPES, HoType::WORDS, HoType::MEMORY};
        table.tunables = {.SCENE_NUMBERS = 14, .TOTAL_SCENES_STORE = 54, .GAME_TIME = 60};
        table.record = {.sceneCount = 14,
                        .modeCount = 7,
                        .sceneList = RecordLayout::SceneList::ARCADE,
                        .completionModes = modes,
                        .summedModes = modes,
                        .lastStoryStep = 54};
        runtime::DropShadowFilter shadow;
        shadow.distance = 2;
        shadow.angle = 45;
        shadow.blurX = 3;
        shadow.blurY = 3;
        shadow.strength = 0.8;
        table.widgets.layoutLabelShadow = shadow;
        break;
    }
    }
    return table;
}

inline const ScreensTable& screensOf(Which which)
{
    switch (which) {
    case Which::ASHGROVE:
        return ashgroveScreens();
    case Which::FERNHOLLOW:
        return fernhollowScreens();
    case Which::BRIARSTONE:
        break;
    }
    return briarstoneScreens();
}

inline std::filesystem::path packagePath()
{
    const char* package = std::getenv("GLIMMER_PACKAGE");
    return package ? package : "package";
}

class ScreensHarness {
public:
    static constexpr double FRAME_MS = 1000.0 / 60;

    /// The game with a fresh record, or with the record saved in `stores` when there is one, as the game
    /// manager loads it at a start.
    explicit ScreensHarness(Which which, std::optional<std::filesystem::path> storeFolder = std::nullopt)
        : stores(storeFolder ? *storeFolder : data.path()), which_(which), table_(tableOf(which))
    {
        const auto path = packagePath() / (std::string(moduleName(which)) + ".ghm");
        auto opened = runtime::ModuleFile::open(path, [this](std::string_view line) { told.emplace_back(line); });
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
                                .log = [this](std::string_view line) { logged.emplace_back(line); }});
        if (auto stored = game->save().loadData()) {
            game->gameInfo = std::move(*stored);
            game->wasSave = true;
        } else {
            game->gameInfo = GameInfo(game->table().record);
        }
        game->constants.SCORE_POINTS = static_cast<std::int32_t>(game->gameInfo.scoreStoryMode);
        stage->addChild(game->rootRef());
        stage->addChild(game->layersRef());
        game->bus().listen(CustomEvents::BUTTON_CLICKED, nullptr, [this](runtime::Event& event) {
            const ButtonClick* click = payloadOf<ButtonClick>(event);
            clicks.push_back(click ? click->name : "?");
        });
        screens = std::make_unique<ScreenSet>(*game, screensOf(which));
        screens->recordLoaded();
    }

    ~ScreensHarness()
    {
        screens.reset();
        game.reset();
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
    bool reachable(const runtime::DisplayObject& object) const { return stage->reachablePoint(object).has_value(); }

    /// Moves the game's time and the sound device's together, a frame at a time, as the run loop does.
    void advance(double ms)
    {
        const double until = scheduler.nowMs() + ms;
        while (scheduler.nowMs() < until) {
            scheduler.advanceTo(std::min(until, scheduler.nowMs() + FRAME_MS));
            stage->enterFrame(scheduler.nowMs());
            audioClock.set(scheduler.nowMs());
            mixer.update();
        }
    }

    /// Draws the stage as it stands into screenshots/GAME/NAME.png beside the tests, and returns its pixels.
    runtime::Image shot(const std::string& name)
    {
        runtime::SoftwareCompositor compositor;
        stage->renderWhole(compositor);
        runtime::Image image = compositor.readPixels();
        const auto folder = std::filesystem::path("screenshots") / moduleName(which_);
        std::filesystem::create_directories(folder);
        const auto png = runtime::encodePng(image);
        std::ofstream out(folder / (name + ".png"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return image;
    }

    runtime::TempFolder data;
    runtime::NamedStores stores;
    runtime::Scheduler scheduler;
    runtime::ManualClock audioClock;
    runtime::NullAudioDevice device{audioClock};
    runtime::SoundMixer mixer{device};
    runtime::Random random{7};
    runtime::testing::FakeWindow window;
    runtime::Ref<runtime::Stage> stage = runtime::make<runtime::Stage>(window);
    std::shared_ptr<const runtime::ModuleFile> module;
    std::unique_ptr<Game> game;
    std::unique_ptr<ScreenSet> screens;
    std::vector<std::string> clicks;
    std::vector<std::string> logged;
    std::vector<std::string> told;

private:
    Which which_;
    GameTable table_;
};

}  // namespace games::testing
