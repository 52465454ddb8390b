// The packaged newsletter opt-in modules, loaded as the app loads them and shown by the newsletter: each
// variant fills its design area, its buttons are found and lie on the panel apart from each other, and its
// texts end inside the panel, and its own buttons answer taps. Each is drawn into screenshots/services/ for a
// look.

#include "host/hub/PackageModuleSource.h"
#include "host/services/gameservices/KitFixture.h"
#include "host/services/retention/RetentionManager.h"
#include "runtime/render/StageShot.h"
#include "runtime/text/TextField.h"

namespace host::testing {
namespace {

// Stands in for the tracking that RetentionPorts asks for. It drops every event, since this test
// looks at the layout and at closing, not at what is reported.
class Untracked : public ITrackingManager {
public:
    void trackCustomEvent(std::string_view) override {}
    void trackCustomEventWithParams(std::string_view, const bridge::Value&) override {}
    void endSession() override {}
};

// Shared edges count as inside: a 1024 wide panel at x 0 still lies inside a 1024 wide stage. Both
// rectangles must be in the same coordinates, here those of the stage.
bool inside(const runtime::Rect& inner, const runtime::Rect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// One gap along either axis is enough, and touching counts as apart: with a at x 0 and 100 wide
// and b at x 100, the first test reads 100 <= 100 and holds.
bool apart(const runtime::Rect& a, const runtime::Rect& b)
{
    return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
}

class OptInLayoutTest : public KitFixture {};

TEST_F(OptInLayoutTest, EachVariantShowsItsPanelWithBothButtonsAndItsTextsInside)
{
    struct Variant {
        std::string orientation;
        runtime::Size design;
    };
    for (const auto& variant : {Variant{"landscape", {1024, 600}}, Variant{"portrait", {600, 1024}}}) {
        // The window takes the size of the variant's design area, so the screenshot has the
        // dimensions the art was laid out for.
        NoPixelWindow sized(static_cast<int>(variant.design.width), static_cast<int>(variant.design.height));
        auto shown = runtime::make<runtime::Stage>(sized, variant.design);
        ManualDelays loads;
        const auto folder = packageFolder();
        PackageModuleSource modules(folder, "/nonexistent-storage", loads, hubFonts(), {});
        // Keeps the loaded contents beyond the callback that receives them. Declared before the
        // newsletter, it is destroyed after it, so the content outlasts the overlay built from it.
        std::vector<ModuleContent> held;
        ServiceHooks loader;
        loader.loadModule = [&](const std::string& address, auto loaded, auto failed) {
            return modules.load(
                address,
                [&held, loaded](ModuleContent content) {
                    // The root has to be made before the content is moved into held, because the
                    // moved-from object may no longer be used for it.
                    auto root = content.makeRoot();
                    held.push_back(std::move(content));
                    loaded(root);
                },
                failed);
        };
        const auto settings = settingsOf({{"eml", "name,Ashgrove"}});
        const FileStorage files("/nonexistent-storage");
        Untracked tracking;
        RetentionManager newsletter(RetentionPorts{settings, files, variant.orientation, tracking, {}},
                                    ServiceParts{package, hubFonts(), *shown, loads, ServiceLog(), loader});
        // Delivers the load that the newsletter asked for when it was built. Until that has
        // arrived there is no opt-in to show.
        loads.advance(0);
        ASSERT_TRUE(newsletter.showEmailSignUpAd()) << variant.orientation;

        auto* overlay = dynamic_cast<runtime::Container*>(newsletter.optInOverlay());
        ASSERT_NE(overlay, nullptr);
        const auto bounds = [&](std::string_view name) {
            auto* found = find(*overlay, name);
            EXPECT_NE(found, nullptr) << variant.orientation << " " << name;
            // A missing name is recorded as a failure above, and the empty rectangle lets the
            // remaining checks run instead of following a null pointer.
            return found ? found->bounds(shown.get()) : runtime::Rect{};
        };
        const auto panel = bounds("panel");
        EXPECT_TRUE(inside(panel, {0, 0, variant.design.width, variant.design.height})) << variant.orientation;
        const auto signUp = bounds("btn_signUp");
        const auto noThanks = bounds("btn_noThanks");
        EXPECT_TRUE(inside(signUp, panel) && inside(noThanks, panel)) << variant.orientation;
        EXPECT_TRUE(apart(signUp, noThanks)) << variant.orientation;
        for (const auto* text : {"txt_title", "txt_body", "txt_promise"}) {
            auto* field = dynamic_cast<runtime::TextField*>(find(*overlay, text));
            ASSERT_NE(field, nullptr);
            const auto box = field->bounds(shown.get());
            // Takes the field's place and width but the height of its text. Text that overflows
            // its field is thereby caught, while the unused space of a tall field does not count
            // against the layout.
            const runtime::Rect drawn{box.x, box.y, box.width, field->textHeight()};
            EXPECT_TRUE(inside(drawn, panel)) << variant.orientation << " " << text;
            EXPECT_TRUE(apart(drawn, signUp)) << variant.orientation << " " << text << " runs into the button";
        }

        // Taken before the click below, which removes the opt-in from the stage.
        runtime::testing::shootStage(*shown, "screenshots/services/newsletter-" + variant.orientation + ".png");

        click(*find(*overlay, "btn_noThanks"));
        EXPECT_EQ(find(*shown, "newsletterOptIn"), nullptr) << variant.orientation << ": the module's button closes it";
    }
}

}  // namespace
}  // namespace host::testing
