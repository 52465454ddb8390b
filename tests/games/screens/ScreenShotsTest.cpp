/*
 * Draws each listed screen of the three games into a picture file and fails if a screen is missing
 * or the harness was told of a problem. `everyScreen` lists factories for one game, and `playSome`
 * fills the record so that the screens have progress to show. The test then makes, settles, draws
 * and destroys the screens one after another on a single harness. Whatever a factory changes in
 * the game is therefore seen by the screens after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/screens/BaseCutScene.h"
#include "games/screens/ScreensHarness.h"
#include "games/screens/TutorialPopup.h"
#include "runtime/modules/ModuleFile.h"

namespace games {
namespace {

using testing::ScreensHarness;
using testing::Which;

/// A screen to draw: its name, and how to make it.
struct Shown {
    std::string name;
    // A factory, so that a screen exists just while it is its turn. It may return null, which the
    // test reports as missing.
    std::function<runtime::Ref<BaseScene>(ScreenSet&)> make;
    /// Seconds to let it run before it is drawn (a count, a fade).
    double settle = 0.5;
};

std::vector<Shown> everyScreen(Which which)
{
    std::vector<Shown> screens{
        {"Menu", [](ScreenSet& set) { return set.menu(); }},
        {"Splash", [](ScreenSet& set) { return set.splash(); }, 2},
        {"GameModeScreen", [](ScreenSet& set) { return set.modeChoice(); }},
        {"ContinueNewGameScreen", [](ScreenSet& set) { return set.continueOrNewGame(); }},
        {"TimeUpScreen", [](ScreenSet& set) { return set.timeUp(); }},
        {"WinScreen", [](ScreenSet& set) { return set.winScreen(); }},
        {"PointSummary", [](ScreenSet& set) { return set.pointSummary(240, 3); }, 12},
        {"Mapa", [](ScreenSet& set) { return set.sceneMap(); }},
        {"ModeSelectScreen", [](ScreenSet& set) { return set.modeSelect(1); }},
    };
    // The conditions from here on leave out the screens that a game is not expected to have, since
    // a null screen would fail the test.
    if (which != Which::BRIARSTONE) {
        screens.push_back({"CreditsScene", [](ScreenSet& set) { return set.credits(); }});
    }
    if (which != Which::FERNHOLLOW) {
        screens.push_back({"PauseScreen", [](ScreenSet& set) { return set.pauseScreen(); }});
        screens.push_back(
            {"TutorialOnZoom", [](ScreenSet& set) { return runtime::make<TutorialPopup>(set, Tutorial::ON_ZOOM); }});
    }
    const bool avatar = which != Which::BRIARSTONE;
    if (avatar) {
        screens.push_back({"ShopView", [](ScreenSet& set) { return set.shop(); }});
        screens.push_back({"BaseCutScene",
                           [](ScreenSet& set) {
                               auto cut = set.cutScene();
                               // The dialog is chosen first, then the scene is shown, then the
                               // dialog is played. If the scene is null or of another type the
                               // cast gives null, and it is returned untouched.
                               if (auto* scene = dynamic_cast<BaseCutScene*>(cut.get())) {
                                   scene->setCurrentDialog(1);
                                   scene->showDialogScene();
                                   scene->playDialog();
                               }
                               return cut;
                           },
                           1.5});
    }
    if (which != Which::ASHGROVE) {
        screens.push_back({"DifficultLevelScreen", [](ScreenSet& set) { return set.difficultyChoice(); }});
        screens.push_back({"Settings", [](ScreenSet& set) { return set.settings(); }});
    }
    switch (which) {
    case Which::ASHGROVE:
        screens.push_back({"MapaQuest", [](ScreenSet& set) {
                               // The story controller shows the map so, with its top rows above the stage.
                               auto map = set.storyMap();
                               map->setY(-84);
                               return map;
                           }});
        for (const Tutorial tutorial :
             {Tutorial::HO, Tutorial::GEMS, Tutorial::PUZZLE, Tutorial::MATH, Tutorial::MEMO_CARD}) {
            screens.push_back({std::string(TutorialPopup::layoutOf(tutorial)),
                               [tutorial](ScreenSet& set) { return runtime::make<TutorialPopup>(set, tutorial); }});
        }
        break;
    case Which::FERNHOLLOW:
        screens.push_back({"EndScreen", [](ScreenSet& set) { return set.endScreen(); }, 1.5});
        screens.push_back({"PointSummaryArcade",
                           [](ScreenSet& set) {
                               // The arcade mode is on just while the summary is built. It is set
                               // back to story so that the screens made later are not affected.
                               set.game().constants.gameMode = GameMode::ARCADE;
                               auto summary = set.pointSummary(240);
                               set.game().constants.gameMode = GameMode::STORY;
                               return summary;
                           },
                           4});
        for (std::uint32_t layout = 0; layout < 4; ++layout) {
            screens.push_back({"MessageBox_" + std::to_string(layout), [layout](ScreenSet& set) {
                                   return set.messageBox("Well done! next level available!", "", false, layout);
                               }});
        }
        break;
    case Which::BRIARSTONE:
        screens.push_back({"BaseAnim", [](ScreenSet& set) { return set.intro(); }, 1.2});
        screens.push_back(
            {"TutorialScreen", [](ScreenSet& set) { return runtime::make<TutorialPopup>(set, Tutorial::ZOOM); }});
        screens.push_back({"TutorialMatchNum", [](ScreenSet& set) { return runtime::make<TutorialMatchNum>(set); }});
        for (int number = 1; number <= 7; ++number) {
            screens.push_back({"ShortTextlMessage_" + std::to_string(number),
                               [number](ScreenSet& set) { return set.shortMessage(number); }});
        }
        break;
    }
    return screens;
}

/// Some progress, so that the maps and the chooser show every kind of badge, the story map its stars and locks,
/// and the summary stars to fade in.
void playSome(Game& game)
{
    GameInfo& record = game.gameInfo;
    // In a story game `sceneInfo` holds the story's levels and the scenes with modes are in
    // `casualSceneInfo`; in the others `sceneInfo` holds those scenes itself.
    const bool storyList = game.table().record.sceneList == RecordLayout::SceneList::STORY;
    auto& scenes = storyList ? record.casualSceneInfo : record.sceneInfo;
    for (std::size_t scene = 0; scene < 4 && scene < scenes.size(); ++scene) {
        scenes[scene].isEnable = true;
    }
    // These lines index the first two scenes without a check, so a game's list needs at least two.
    // The first scene has modes 0 and 2 done and the second has mode 1, so the second scene gets
    // done, open and locked badges at once.
    scenes[0].hoType[0] = 1;
    scenes[0].score[0] = 420;
    scenes[0].hoType[2] = 1;
    scenes[0].score[2] = 380;
    scenes[1].hoType[1] = 1;
    scenes[1].score[1] = 510;
    // At casual no mode is locked, so the gray badges need a higher difficulty. It is set in the
    // record and in the constants alike, to keep the two in step.
    record.difficultLevel = DifficultLevel::NORMAL;
    game.constants.difficultLevel = DifficultLevel::NORMAL;
    if (storyList) {
        for (std::size_t level = 0; level < 12; ++level) {
            record.sceneInfo[level].isEnable = true;
            // The stars go round as 1, 2, 3, 1 and so on, so each number of stars appears four
            // times in the twelve levels. The record must have at least twelve.
            record.sceneInfo[level].starsNum = static_cast<std::uint32_t>(1 + level % 3);
        }
    }
}

class ScreenShots : public ::testing::TestWithParam<Which> {};

TEST_P(ScreenShots, EveryScreenIsDrawnWithAllItsArt)
{
    ScreensHarness harness(GetParam());
    // Progress and points are set before the first screen is made, as a screen may read them while
    // it is built.
    playSome(*harness.game);
    harness.game->constants.TIME_TO_POINTS = 21;
    harness.game->constants.SCORE_POINTS = 2600;
    for (const Shown& shown : everyScreen(GetParam())) {
        SCOPED_TRACE(shown.name);
        auto screen = shown.make(*harness.screens);
        if (!screen) {
            ADD_FAILURE() << shown.name << " is missing";
            // The remaining screens are still drawn, so one run reports each one that is missing.
            continue;
        }
        harness.game->root().addChild(screen);
        // `settle` is in seconds and the harness counts milliseconds: 1.5 becomes 1500.
        harness.advance(shown.settle * 1000);
        harness.shot(shown.name);
        // Without this the next picture would show its screen on top of this one.
        screen->destroy();
    }
    // The reports are gathered over the whole loop and come out here, after the trace with the
    // screen's name has ended.
    for (const std::string& line : harness.told) {
        ADD_FAILURE() << line;
    }
}

// One run for each game, with the module's name as the suffix, so a single game can be picked by a
// test filter ending in "ashgrove".
INSTANTIATE_TEST_SUITE_P(Games, ScreenShots, ::testing::Values(Which::ASHGROVE, Which::FERNHOLLOW, Which::BRIARSTONE),
                         [](const auto& game) { return std::string(testing::moduleName(game.param)); });

}  // namespace
}  // namespace games
