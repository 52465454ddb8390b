/*
 * Checks that the pictures of the screens following a level are readied before the screen is
 * built. Each case runs a readying method of the screen set, builds the matching screen from the
 * same set, and asks whether the largest picture it draws is among those readied. The largest
 * picture stands for the backdrop, so smaller ones may be missing without failing the test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/screens/ScreensHarness.h"
#include "runtime/display/Bitmap.h"
#include "runtime/modules/PicturesAhead.h"

namespace games {
namespace {

using testing::ScreensHarness;
using testing::Which;

struct ReadyCase {
    const char* name;
    Which which;
    // Holds a pointer to a member function, which takes the screen set as its first argument when
    // called.
    std::function<void(const ScreenSet&, runtime::PicturesAhead&)> ready;
    // A lambda, since some of the builders need arguments, such as the summary's points.
    std::function<runtime::Ref<BaseScene>(ScreenSet&)> build;
};

/// The largest picture that the shown bitmaps under `node` draw: a screen's backdrop.
const runtime::Picture* largestShown(const runtime::DisplayObject& node, const runtime::Picture* largest = nullptr)
{
    const auto area = [](const runtime::Picture& picture) { return picture.width() * picture.height(); };
    if (const auto* bitmap = dynamic_cast<const runtime::Bitmap*>(&node)) {
        // Hidden bitmaps are passed over, so the screen has to be on the stage before it is
        // searched.
        const runtime::Picture* shown = bitmap->shownOnStage() ? bitmap->picture().get() : nullptr;
        // Among pictures of equal area the first one found stays.
        if (shown && (!largest || area(*shown) > area(*largest))) {
            largest = shown;
        }
    }
    if (const auto* container = dynamic_cast<const runtime::Container*>(&node)) {
        for (const auto& child : container->children()) {
            // The best so far is handed down and back up, so one walk covers the whole tree. It
            // stays null until a shown bitmap with a picture turns up.
            largest = largestShown(*child, largest);
        }
    }
    return largest;
}

TEST(ReadyAhead, TheScreensAfterALevelHaveTheirPicturesReadiedBeforeTheyAreBuilt)
{
    const std::vector<ReadyCase> cases{
        {"Ashgrove's map", Which::ASHGROVE, &ScreenSet::readySceneMap, [](ScreenSet& s) { return s.sceneMap(); }},
        {"Ashgrove's summary", Which::ASHGROVE, &ScreenSet::readyPointSummary,
         [](ScreenSet& s) { return s.pointSummary(0); }},
        {"Ashgrove's win window", Which::ASHGROVE, &ScreenSet::readyWinScreen,
         [](ScreenSet& s) { return s.winScreen(); }},
        {"Fernhollow's summary", Which::FERNHOLLOW, &ScreenSet::readyPointSummary,
         [](ScreenSet& s) { return s.pointSummary(0); }},
        {"Fernhollow's win window", Which::FERNHOLLOW, &ScreenSet::readyWinScreen,
         [](ScreenSet& s) { return s.winScreen(); }},
        {"Briarstone's summary", Which::BRIARSTONE, &ScreenSet::readyPointSummary,
         [](ScreenSet& s) { return s.pointSummary(0); }},
        {"Briarstone's win window", Which::BRIARSTONE, &ScreenSet::readyWinScreen,
         [](ScreenSet& s) { return s.winScreen(); }},
    };
    for (const ReadyCase& ready : cases) {
        ScreensHarness harness(ready.which);
        // Fresh for each case, so a picture readied for one screen cannot vouch for another.
        runtime::PicturesAhead ahead;
        ready.ready(*harness.screens, ahead);
        const auto screen = ready.build(*harness.screens);
        // A missing screen ends the whole test here, and the cases after it do not run.
        ASSERT_NE(screen, nullptr) << ready.name;
        harness.game->root().addChild(screen);
        const runtime::Picture* backdrop = largestShown(*screen);
        ASSERT_NE(backdrop, nullptr) << ready.name << " shows pictures";
        EXPECT_TRUE(ahead.holds(*backdrop)) << ready.name << ": its largest picture was readied";
        // The message is put together just when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(harness.logged.empty()) << ready.name << ": " << harness.logged.front();
    }
}

}  // namespace
}  // namespace games
