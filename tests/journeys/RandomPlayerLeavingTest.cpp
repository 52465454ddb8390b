// The random player's check that a screen it stays on can be left, on a small app of the test's own: a picker
// button that brings up a shutter over the whole stage, which the back key, a button on it, or nothing takes down.
#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "RandomPlayer.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/input/MouseEvent.h"

namespace journeys {
namespace {

using runtime::make;
using runtime::Ref;
using runtime::Sprite;

/// What takes the shutter down.
enum class WayDown { Nothing, BackKey, ItsButton };

class ShutterRoot : public runtime::Container {
public:
    ShutterRoot(app::AppSetup& setup, WayDown way) : setup_(setup), way_(way) {}

    void created() override
    {
        panel(*this, std::string(RandomPlayer::PICKER_BUTTON), 400, 250, 200, 100, 0x2060C0)
            .listen(runtime::MouseEvents::CLICK, this, [this] { shutter_->setVisible(true); });
        shutter_ = make<Sprite>();
        shutter_->graphics().beginFill(0x202020);
        shutter_->graphics().drawRect(0, 0, 1024, 600);
        shutter_->setVisible(false);
        addChild(shutter_);
        // A button on the shutter that does something visible but leads nowhere, unless it is the way down.
        auto& knob = panel(*shutter_, "knob", 450, 250, 120, 80, 0xC08020);
        knob.listen(runtime::MouseEvents::CLICK, this, [this, &knob] {
            if (way_ == WayDown::ItsButton) {
                shutter_->setVisible(false);
            } else {
                knob.setRotation(knob.rotation() + 15);
            }
        });
        // The back key never ends this app: the picker keeps it, and so does the shutter unless it goes down.
        setup_.stage.listen<runtime::KeyboardEvent>(runtime::KeyboardEvents::KEY_DOWN, this,
                                                    [this](runtime::KeyboardEvent& key) {
                                                        if (key.key() == runtime::Key::Back) {
                                                            key.preventDefault();
                                                            if (way_ == WayDown::BackKey) {
                                                                shutter_->setVisible(false);
                                                            }
                                                        }
                                                    });
    }

private:
    static Sprite& panel(runtime::Container& parent, const std::string& name, double x, double y, double width,
                         double height, std::uint32_t colour)
    {
        auto sprite = make<Sprite>();
        sprite->setName(name);
        sprite->graphics().beginFill(colour);
        sprite->graphics().drawRect(0, 0, width, height);
        sprite->setPosition(x, y);
        parent.addChild(sprite);
        return *sprite;
    }

    app::AppSetup& setup_;
    WayDown way_;
    Ref<Sprite> shutter_;
};

TEST(RandomPlayerLeaving, AScreenStayedOnMustLeadSomewhereElseByTheBackKeyOrItsButtons)
{
    struct Case {
        const char* name;
        WayDown way;
        bool leaves;
    };
    constexpr std::array<Case, 3> CASES{{
        {"left by the back key", WayDown::BackKey, true},
        {"left by its button", WayDown::ItsButton, true},
        {"that cannot be left", WayDown::Nothing, false},
    }};
    constexpr std::size_t STAY = 1;
    const auto temp = std::filesystem::temp_directory_path();
    const auto descriptor = temp / fmt::format("glimmer-shutter-{}.xml", getpid());
    std::ofstream(descriptor) << "<application/>\n";
    for (const Case& each : CASES) {
        const auto data = temp / fmt::format("glimmer-shutter-data-{}", getpid());
        std::filesystem::remove_all(data);
        {
            RandomPlayer player(5, descriptor, data, temp / fmt::format("glimmer-shutter-kept-{}", getpid()),
                                [way = each.way](app::AppSetup& setup) { return make<ShutterRoot>(setup, way); });
            // Two screens only, each left on purpose whenever two looks in a row find it, again and again.
            player.leaveScreensAfter(STAY);
            ASSERT_TRUE(player.start()) << each.name << ": " << player.fault();
            ASSERT_TRUE(player.give(fmt::format("tap {}", RandomPlayer::PICKER_BUTTON)));
            const bool played = player.play(100);
            EXPECT_EQ(played, each.leaves) << each.name << ": " << player.fault();
            EXPECT_GT(player.leaveChecks(), each.leaves ? 3U : 0U) << each.name;
            if (!each.leaves) {
                EXPECT_NE(player.fault().find("cannot be left"), std::string::npos) << player.fault();
            }
        }
        std::filesystem::remove_all(data);
    }
    std::filesystem::remove(descriptor);
}

}  // namespace
}  // namespace journeys
