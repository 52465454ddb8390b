// What the random player takes for a fault among the events the app sends, on a small app of the test's own: a
// picker button whose every tap sends one event.
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "RandomPlayer.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/Errors.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/machine/Machine.h"
#include "runtime/machine/OutputEvent.h"

namespace journeys {
namespace {

using runtime::make;
using runtime::Sprite;

using Send = std::function<void(app::AppSetup&)>;

class TellingRoot : public runtime::Container {
public:
    TellingRoot(app::AppSetup& setup, Send send) : setup_(setup), send_(std::move(send)) {}

    void created() override
    {
        auto button = make<Sprite>();
        button->setName(std::string(RandomPlayer::PICKER_BUTTON));
        button->graphics().beginFill(0x2060C0);
        button->graphics().drawRect(0, 0, 200, 100);
        button->setPosition(400, 250);
        button->listen(runtime::MouseEvents::CLICK, this, [this] { send_(setup_); });
        addChild(button);
    }

private:
    app::AppSetup& setup_;
    Send send_;
};

TEST(RandomPlayerFaults, AnErrorOrAProblemLogLineFailsTheRunAndAPlainLogLineDoesNot)
{
    struct Case {
        const char* name;
        Send send;
        /// What the fault must name; none when the run passes.
        const char* fault;
    };
    const std::array<Case, 3> cases{{
        {"a plain log line",
         [](app::AppSetup& setup) {
             setup.machine.report(runtime::OutputEvent::text(runtime::OutputKinds::LOG, "tapped"));
         },
         nullptr},
        // As a game that cannot load tells it, before the app goes back to the picker.
        {"a log line at the problem level",
         [](app::AppSetup& setup) {
             setup.machine.report(runtime::OutputEvent::problem("could not load game:cannot open fernhollow.ghm"));
         },
         "cannot open fernhollow.ghm"},
        {"an error that escaped a handler", [](app::AppSetup&) { runtime::ErrorScope::report("broken handler"); },
         "broken handler"},
    }};
    constexpr std::size_t INPUTS = 100;
    const auto temp = std::filesystem::temp_directory_path();
    const auto descriptor = temp / fmt::format("glimmer-telling-{}.xml", getpid());
    std::ofstream(descriptor) << "<application/>\n";
    for (const Case& each : cases) {
        const auto data = temp / fmt::format("glimmer-telling-data-{}", getpid());
        const auto kept = temp / fmt::format("glimmer-telling-kept-{}", getpid());
        std::filesystem::remove_all(data);
        {
            RandomPlayer player(5, descriptor, data, kept,
                                [send = each.send](app::AppSetup& setup) { return make<TellingRoot>(setup, send); });
            // One screen only, which is no fault here: the player never gives up on it.
            player.leaveScreensAfter(INPUTS);
            ASSERT_TRUE(player.start()) << each.name << ": " << player.fault();
            // The button is most of what a tap reaches here: the inputs tap it many times.
            const bool played = player.play(INPUTS);
            EXPECT_EQ(played, each.fault == nullptr) << each.name << ": " << player.fault();
            if (each.fault != nullptr) {
                EXPECT_NE(player.fault().find(each.fault), std::string::npos) << each.name << ": " << player.fault();
            }
        }
        // A failed run keeps its replay's folder.
        std::filesystem::remove_all(kept);
        std::filesystem::remove_all(data);
    }
    std::filesystem::remove(descriptor);
}

}  // namespace
}  // namespace journeys
