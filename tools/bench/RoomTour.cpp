#include "bench/RoomTour.h"

#include <stdexcept>

#include <fmt/format.h>

#include "bench/FrameTimer.h"
#include "bench/GameRoutes.h"
#include "bench/Pilot.h"
#include "bench/ProcessGauge.h"
#include "drive/TreeDump.h"
#include "runtime/machine/Window.h"

namespace bench {

namespace {

/// The most rooms a map can hold, and those a quick tour opens in each game.
constexpr int MOST_ROOMS = 20;
constexpr int QUICK_ROOMS = 1;
/// Whole redraws timed in each room; their middle one counts.
constexpr int WHOLE_FRAMES = 7;
constexpr double MAP_WITHIN = 3;

struct Room {
    std::string name;
    double openMs = 0;
    double wholeFrameMs = 0;
};

double wholeFrameMs(Pilot& pilot)
{
    auto& world = pilot.driver().world();
    auto& compositor = pilot.driver().machine().mainWindow().compositor();
    std::vector<double> times;
    times.reserve(WHOLE_FRAMES);
    for (int frame = 0; frame < WHOLE_FRAMES; ++frame) {
        times.push_back(timeWholeFrame(world.stage(), compositor));
    }
    return median(times);
}

}  // namespace

Json roomTour(const ProbeOptions& options)
{
    Pilot pilot(options);
    Json notes = Json::array();
    auto& window = pilot.driver().machine().mainWindow();
    const double quadMs = timeOneQuadFrame(window.compositor(), window.pixelWidth(), window.pixelHeight());
    // The quad's frame left the stage's picture behind: the next frame must draw it all again.
    pilot.driver().world().stage().invalidateAll();

    std::vector<Room> rooms;
    for (const GameRoute& route : gameRoutes()) {
        openMap(pilot, route);
        const int most = options.quick ? QUICK_ROOMS : MOST_ROOMS;
        int opened = 0;
        for (int number = 1; number <= most; ++number) {
            const std::string button = fmt::format("ho{}", number);
            if (!pilot.waitFor(button, MAP_WITHIN)) {
                break;
            }
            Room room{fmt::format("{} {}", route.game, button)};
            try {
                room.openMs = enterRoom(pilot, route, number);
            } catch (const std::runtime_error& error) {
                // A room that the package lacks leaves the map where it was.
                notes.push_back(fmt::format("tour: {} did not open: {}", room.name, error.what()));
                break;
            }
            // The room itself, without the tips that stand over it on a first visit.
            closeTips(pilot);
            room.wholeFrameMs = wholeFrameMs(pilot);
            playRoom(pilot, route);
            rooms.push_back(room);
            ++opened;
        }
        notes.push_back(fmt::format("tour: {} rooms of {} opened", opened, route.game));
        leaveToPicker(pilot, route);
    }
    if (rooms.empty()) {
        throw std::runtime_error("no room opened");
    }
    const Room* slowest = rooms.data();
    const Room* busiest = rooms.data();
    for (const Room& room : rooms) {
        slowest = room.openMs > slowest->openMs ? &room : slowest;
        busiest = room.wholeFrameMs > busiest->wholeFrameMs ? &room : busiest;
    }
    notes.push_back(fmt::format("tour: slowest to open is {} ({:.0f} ms); busiest is {}, {:.1f} ms a whole frame "
                                "against {:.1f} ms for one quad",
                                slowest->name, slowest->openMs, busiest->name, busiest->wholeFrameMs, quadMs));
    Json figures{{"roomOpenMs", slowest->openMs},
                 {"frameRatio", busiest->wholeFrameMs / quadMs},
                 {"peakRssMb", peakResidentMb()}};
    return Json{{"figures", figures}, {"notes", notes}};
}

}  // namespace bench
