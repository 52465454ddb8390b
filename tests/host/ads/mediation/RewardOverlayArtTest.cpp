// The six packaged reward overlays: each carries the parts the manager binds where its search finds them, every
// button of every opt-in screen can be tapped, and each screen is drawn into screenshots/ads/ for a look.

#include <gtest/gtest.h>

#include "host/ads/OptInScreens.h"
#include "host/hub/HubFixture.h"
#include "host/hub/PackageModuleSource.h"
#include "runtime/render/StageShot.h"

namespace host::testing {
namespace {

/// The names the manager's search reaches: every child of a level, and deeper only below its first child.
void boundNames(runtime::DisplayObject& object, std::vector<std::string>& names)
{
    // Anything that is not a container has no children to search, which is where the recursion
    // ends.
    auto* container = dynamic_cast<runtime::Container*>(&object);
    if (!container) {
        return;
    }
    for (int index = 0; index < container->numChildren(); ++index) {
        auto* child = container->childAt(index);
        names.push_back(child->name());
        // With children A and B, where A holds A1 and B holds B1, the names are A, A1 and B. B1 is
        // missed, so a part the manager binds must not be moved there.
        if (index == 0) {
            boundNames(*child, names);
        }
    }
}

// `bound` is checked against the manager's search, `buttons` against taps. The opt-in overlays
// leave `buttons` empty because theirs depend on the screen shown.
struct Overlay {
    const char* module;
    std::vector<std::string> bound;
    std::vector<std::string> buttons;
};

TEST(RewardOverlayArtTest, EveryOverlayCarriesItsPartsAndEveryButtonCanBeTapped)
{
    ManualDelays delays;
    PackageModuleSource source(packageFolder(), std::filesystem::temp_directory_path(), delays, hubFonts());
    const std::vector<std::string> optInBound = {"achievementText", "rewardText", "btn_claimReward", "btn_cancel"};
    const std::vector<Overlay> overlays = {
        {"brandOptIn-l", optInBound, {}},
        {"brandOptIn-p", optInBound, {}},
        {"rewardSuccess-l", {"finalRewardText", "btn_closeConfirmation"}, {"btn_closeConfirmation"}},
        {"rewardSuccess-p", {"finalRewardText", "btn_closeConfirmation"}, {"btn_closeConfirmation"}},
        {"rewardFailure-l", {"btn_closeFailure"}, {"btn_closeFailure"}},
        {"rewardFailure-p", {"btn_closeFailure"}, {"btn_closeFailure"}},
    };
    // Each opt-in screen's buttons: the module's own and those the manager binds.
    const std::vector<std::pair<OptInScreens::Screen, std::vector<std::string>>> screens = {
        {OptInScreens::Screen::Offer, {"sureButton", "noThanksButton"}},
        {OptInScreens::Screen::Claim, {"btn_claimReward", "noThanksButton2"}},
        {OptInScreens::Screen::Decline, {"waitButton", "btn_cancel"}},
    };
    std::filesystem::create_directories("screenshots/ads");
    for (const auto& overlay : overlays) {
        auto opened = source.open(overlay.module);
        ASSERT_TRUE(opened.ok()) << overlay.module << ": " << opened.error();
        const auto size = opened->size;
        // The window has the overlay's own size, so the stage and the screenshot match the layout
        // of each module.
        NoPixelWindow window(static_cast<int>(size.width), static_cast<int>(size.height));
        auto stage = runtime::make<runtime::Stage>(window, size);
        auto root = opened->makeRoot();
        ASSERT_NE(root, nullptr) << overlay.module;
        stage->addChild(root);
        std::vector<std::string> names;
        boundNames(*root, names);
        for (const auto& name : overlay.bound) {
            EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << overlay.module << ": " << name;
        }
        const bool optIn = std::string_view(overlay.module).rfind("brandOptIn", 0) == 0;
        std::unique_ptr<OptInScreens> optInScreens;
        if (optIn) {
            optInScreens = std::make_unique<OptInScreens>(*root);
        }
        // An `ASSERT` in here leaves only this lambda: a missing button costs this screen its
        // remaining checks and its picture, but the loops outside go on.
        const auto shoot = [&](const std::string& name, const std::vector<std::string>& buttons) {
            for (const auto& button : buttons) {
                // This lookup is separate from `boundNames`, as the module's own buttons need not
                // lie where the manager's search reaches.
                auto* found = findNamed(*root, button);
                ASSERT_NE(found, nullptr) << name << ": " << button;
                // Being present is not enough: the stage must have a point where a tap lands on
                // the button, so one that is covered fails.
                EXPECT_TRUE(stage->reachablePoint(*found)) << name << ": " << button << " cannot be tapped";
            }
            runtime::testing::shootStage(*stage, "screenshots/ads/" + name + ".png");
        };
        // The success and failure overlays have a single screen, so they are shot as they open.
        if (!optIn) {
            shoot(overlay.module, overlay.buttons);
            continue;
        }
        for (const auto& [screen, buttons] : screens) {
            // The screen has to be switched before the shot, because both the tap checks and the
            // picture take the stage as it stands.
            optInScreens->show(screen);
            // The screen's number keeps the three pictures of one module apart. Two opt-in modules
            // with three screens and four plain overlays make ten pictures.
            shoot(std::string(overlay.module) + "-" + std::to_string(static_cast<int>(screen)), buttons);
        }
    }
}

}  // namespace
}  // namespace host::testing
