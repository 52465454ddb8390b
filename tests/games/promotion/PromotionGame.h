#pragma once
/// One of the three games on a stage for the promotion screens' tests: its real module from the package, its
/// screens, a host that records the store pages asked for, and what the bus heard. It can draw the stage into
/// a PNG, as the player would see it.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "games/core/CustomEvents.h"
#include "games/screens/ScreensHarness.h"

namespace games::testing {

class RecordingHost : public NoHost {
public:
    void openAppPurchasePage(std::string_view packageId) override { pages.emplace_back(packageId); }
    std::vector<std::string> pages;
};

class PromotionGame {
public:
    static constexpr double FRAME_MS = 1000.0 / 60;

    explicit PromotionGame(Which which) : which_(which), table_(tableOf(which))
    {
        const auto path = packagePath() / (std::string(moduleName(which)) + ".ghm");
        auto opened = runtime::ModuleFile::open(path, [](std::string_view) {});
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
                                .log = [](std::string_view) {},
                                .host = &host});
        game->gameInfo = GameInfo(game->table().record);
        stage->addChild(game->rootRef());
        stage->addChild(game->layersRef());
        for (const auto word : {CustomEvents::BUTTON_CLICKED, CustomEvents::CHANGE_CONTROLLER}) {
            game->bus().listen(word, nullptr, [this, word](runtime::Event& event) {
                const ButtonClick* click = payloadOf<ButtonClick>(event);
                const std::string* name = payloadOf<std::string>(event);
                heard.push_back(std::string(word) + " " + (click ? click->name : name ? *name : "?"));
            });
        }
        screens = std::make_unique<ScreenSet>(*game, screensOf(which));
    }

    ~PromotionGame()
    {
        screens.reset();
        game.reset();
    }

    void tap(double x, double y)
    {
        stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Press, x, y}, scheduler.nowMs());
        stage->handleInput(runtime::PointerInput{runtime::PointerPhase::Release, x, y}, scheduler.nowMs());
    }
    void tap(const runtime::DisplayObject& object)
    {
        const auto point = stage->reachablePoint(object);
        ASSERT_TRUE(point) << object.name() << " cannot be reached";
        tap(point->x, point->y);
    }
    void frame()
    {
        scheduler.advanceTo(scheduler.nowMs() + FRAME_MS);
        stage->enterFrame(scheduler.nowMs());
    }

    /// Draws the stage into screenshots/GAME/NAME.png beside the tests.
    void shot(const std::string& name)
    {
        runtime::SoftwareCompositor compositor;
        stage->renderWhole(compositor);
        const auto png = runtime::encodePng(compositor.readPixels());
        const auto folder = std::filesystem::path("screenshots") / moduleName(which_);
        std::filesystem::create_directories(folder);
        std::ofstream out(folder / (name + ".png"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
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
    RecordingHost host;
    std::shared_ptr<const runtime::ModuleFile> module;
    std::unique_ptr<Game> game;
    std::unique_ptr<ScreenSet> screens;
    std::vector<std::string> heard;

private:
    Which which_;
    GameTable table_;
};

}  // namespace games::testing
