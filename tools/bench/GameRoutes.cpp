#include "bench/GameRoutes.h"

#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

#include "bench/FrameTimer.h"
#include "drive/TreeDump.h"

namespace bench {

namespace {

/// More finds than any room asks for: a room that never ends stops the probe instead of looping.
constexpr int MOST_FINDS = 40;
constexpr int MOST_TIPS = 4;
constexpr double MAP_WITHIN = 3;
constexpr double PICKER_WITHIN = 5;
constexpr const char* MENU_PLAY = "0";
constexpr std::array<std::string_view, 4> TIP_CLASSES{"MessageBox", "TutorialPopup", "ShortTextlMessage",
                                                      "TutorialMatchNum"};

using Clock = std::chrono::steady_clock;

/// The longest a room may take to show before the probe gives up on it, in seconds of play.
constexpr double OPEN_WITHIN_S = 10;
/// The steps of play while a room is on its way: short, so that no frame of it is missed.
constexpr double OPEN_STEP_S = 1.0 / 60;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

double openRoomBy(Pilot& pilot, std::string_view button)
{
    if (!pilot.waitFor(button, MAP_WITHIN)) {
        throw std::runtime_error(fmt::format("\"{}\" never showed to be tapped", button));
    }
    const auto at = drive::findNamed(pilot.tree(), button).hit;
    const auto start = Clock::now();
    pilot.tapAt(*at);
    // A look at the stage, not a dump of it: a dump tests hits, which reads pictures the first frame has not
    // drawn yet, and that would be work left out of the time.
    for (double waited = 0; waited <= OPEN_WITHIN_S; waited += OPEN_STEP_S) {
        if (pilot.shows("HoItem")) {
            timeChangedFrame(pilot.runner());
            return msSince(start);
        }
        pilot.wait(OPEN_STEP_S);
    }
    throw std::runtime_error(fmt::format("the room of \"{}\" never showed", button));
}

const std::vector<GameRoute>& gameRoutes()
{
    static const std::vector<GameRoute> routes{
        {"Ashgrove", "btn_loadgame_ashgrove", 15, "", {"0", "CasualMode"}, "ByPicture", "", {"onMenu", "4"}},
        {"Fernhollow",
         "btn_loadgame_fernhollow",
         12,
         "",
         {"0", "ArcadeMode", "Casual"},
         "ByPicture",
         "skip_score_btn",
         {"menu", "4"}},
        {"Briarstone",
         "btn_loadgame_briarstone",
         60,
         "onAnimBtn",
         {"0", "Casual"},
         "ByPicture",
         "onNext",
         {"onMenu", "4"}},
    };
    return routes;
}

void openGame(Pilot& pilot, const GameRoute& route)
{
    pilot.tap(route.pickerButton, PICKER_WITHIN);
    for (double waited = 0; waited <= route.menuWithin; waited += Pilot::LOOK_EVERY) {
        const Json nodes = pilot.tree();
        if (drive::findNamed(nodes, MENU_PLAY).hit) {
            return;
        }
        if (!route.introNext.empty()) {
            if (const auto next = drive::findNamed(nodes, route.introNext).hit) {
                pilot.tapAt(*next);
            }
        }
        pilot.wait(Pilot::LOOK_EVERY);
    }
    throw std::runtime_error(fmt::format("{}'s menu never showed", route.game));
}

void openMap(Pilot& pilot, const GameRoute& route)
{
    openGame(pilot, route);
    for (const auto button : route.toMap) {
        pilot.tap(button, MAP_WITHIN);
    }
}

void leaveToPicker(Pilot& pilot, const GameRoute& route)
{
    closeTips(pilot);
    for (const auto button : route.toPicker) {
        pilot.tap(button, MAP_WITHIN);
    }
    if (!pilot.waitFor(gameRoutes().front().pickerButton, PICKER_WITHIN)) {
        throw std::runtime_error(fmt::format("quitting {} never led back to the picker", route.game));
    }
}

void closeTips(Pilot& pilot)
{
    for (int tip = 0; tip < MOST_TIPS; ++tip) {
        const Json nodes = pilot.tree();
        std::optional<TapPoint> shown;
        for (const auto className : TIP_CLASSES) {
            const auto tips = Pilot::reachable(nodes, className);
            if (!tips.empty()) {
                shown = tips.front();
                break;
            }
        }
        if (!shown) {
            return;
        }
        pilot.tapAt(*shown);
        pilot.wait(Pilot::LOOK_EVERY);
    }
}

double enterRoom(Pilot& pilot, const GameRoute& route, int number)
{
    pilot.tap(fmt::format("ho{}", number), MAP_WITHIN);
    return openRoomBy(pilot, route.findMode);
}

bool findOne(Pilot& pilot)
{
    const auto live = Pilot::reachable(pilot.tree(), "HoItem");
    if (live.empty()) {
        return false;
    }
    pilot.tapAt(live.front());
    return true;
}

int findAll(Pilot& pilot)
{
    closeTips(pilot);
    int finds = 0;
    while (finds < MOST_FINDS && findOne(pilot)) {
        ++finds;
        pilot.wait(FIND_PAUSE);
    }
    pilot.wait(ROOM_END);
    return finds;
}

int playRoom(Pilot& pilot, const GameRoute& route)
{
    const int finds = findAll(pilot);
    if (!route.summaryNext.empty()) {
        pilot.tap(route.summaryNext, ROOM_END);
    }
    closeTips(pilot);
    return finds;
}

}  // namespace bench
