#pragma once
/// One of the three games on a stage for the promotion screens' tests: its real module from the package, its
/// screens, a host that records the store pages asked for, and what the bus heard. It can draw the stage into
/// a PNG, as the player would see it.

#include <memory>
#include <string>
#include <vector>

#include "games/GameStage.h"
#include "games/core/CustomEvents.h"
#include "games/screens/ScreensHarness.h"

namespace games::testing {

class RecordingHost : public NoHost {
public:
    void openAppPurchasePage(std::string_view packageId) override { pages.emplace_back(packageId); }
    std::vector<std::string> pages;
};

class PromotionGame : public GameStage {
public:
    static constexpr unsigned SEED = 7;

    explicit PromotionGame(Which which)
        : GameStage(SEED, Frames{.enterFrame = true}), which_(which), table_(tableOf(which))
    {
        module = packagedModule(moduleName(which));
        game = openGame(
            table_, module, [](std::string_view) {}, &host);
        game->gameInfo = GameInfo(game->table().record);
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

    void frame() { advance(FRAME_MS); }

    /// Draws the stage into screenshots/GAME/NAME.png beside the tests.
    void shot(const std::string& name)
    {
        GameStage::shot(std::filesystem::path("screenshots") / moduleName(which_) / (name + ".png"));
    }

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
