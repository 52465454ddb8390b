#pragma once
/// One of the three games on a stage for the screens' tests, with its real module from the package, its screens
/// table and a record of its own: the package's fonts, stores in a fresh folder, a silent sound device, a
/// scheduler moved by hand, and what the bus heard. It can draw the stage into a PNG, as the player would see it.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/GameStage.h"
#include "games/core/CustomEvents.h"
#include "games/screens/ScreenSet.h"
#include "games/screens/ScreenTables.h"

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

class ScreensHarness : public GameStage {
public:
    static constexpr unsigned SEED = 7;

    /// The game with a fresh record, or with the record saved in `stores` when there is one, as the game
    /// manager loads it at a start.
    explicit ScreensHarness(Which which, std::optional<std::filesystem::path> storeFolder = std::nullopt)
        : GameStage(SEED, Frames{.enterFrame = true, .sound = true}, std::move(storeFolder)), which_(which),
          table_(tableOf(which))
    {
        module = packagedModule(moduleName(which), tell());
        game = openGame(table_, module, [this](std::string_view line) { logged.emplace_back(line); });
        if (auto stored = game->save().loadData()) {
            game->gameInfo = std::move(*stored);
            game->wasSave = true;
        } else {
            game->gameInfo = GameInfo(game->table().record);
        }
        game->constants.SCORE_POINTS = static_cast<std::int32_t>(game->gameInfo.scoreStoryMode);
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

    bool reachable(const runtime::DisplayObject& object) const { return stage->reachablePoint(object).has_value(); }

    /// Draws the stage as it stands into screenshots/GAME/NAME.png beside the tests, and returns its pixels.
    runtime::Image shot(const std::string& name)
    {
        return GameStage::shot(std::filesystem::path("screenshots") / moduleName(which_) / (name + ".png"));
    }

    std::shared_ptr<const runtime::ModuleFile> module;
    std::unique_ptr<Game> game;
    std::unique_ptr<ScreenSet> screens;
    std::vector<std::string> clicks;
    std::vector<std::string> logged;

private:
    Which which_;
    GameTable table_;
};

}  // namespace games::testing
