#include "bench/RoomTour.h"

#include <stdexcept>

#include <fmt/format.h>

#include "bench/FrameTimer.h"
#include "bench/GameRoutes.h"
#include "bench/Pilot.h"
#include "bench/ProcessGauge.h"
#include "bench/StoryRooms.h"
#include "drive/ScratchFolder.h"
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

/// The room on the stage, without the tips that stand over it on a first visit, redrawn whole.
void measureRoom(Pilot& pilot, Room& room)
{
    closeTips(pilot);
    room.wholeFrameMs = wholeFrameMs(pilot);
}

/// The rooms only the stories lead to, each from progress saved just before it, in an app of its own.
void tourStoryRooms(const ProbeOptions& options, std::vector<Room>& rooms, Json& notes)
{
    std::string_view lastGame;
    for (const StoryRoom& story : storyRooms()) {
        // A quick tour opens each game's first.
        if (options.quick && story.game == lastGame) {
            continue;
        }
        lastGame = story.game;
        Room room{fmt::format("{} story {}", story.game, story.room)};
        drive::ScratchFolder data("glimmerhall-bench-story");
        try {
            const auto pilot = reachStoryRoom(options, story, data.path());
            room.openMs = openRoomBy(*pilot, story.button);
            measureRoom(*pilot, room);
            findAll(*pilot);
        } catch (const std::runtime_error& error) {
            notes.push_back(fmt::format("tour: {} did not open: {}", room.name, error.what()));
            continue;
        }
        rooms.push_back(room);
    }
}

/// The rooms of each game's map, in one app, from the picker and back; answers one full-stage quad's time.
double tourMaps(const ProbeOptions& options, std::vector<Room>& rooms, Json& notes)
{
    Pilot pilot(options);
    auto& window = pilot.driver().machine().mainWindow();
    const double quadMs = timeOneQuadFrame(window.compositor(), window.pixelWidth(), window.pixelHeight());
    // The quad's frame left the stage's picture behind: the next frame must draw it all again.
    pilot.driver().world().stage().invalidateAll();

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
            measureRoom(pilot, room);
            playRoom(pilot, route);
            rooms.push_back(room);
            ++opened;
        }
        notes.push_back(fmt::format("tour: {} rooms of {} opened", opened, route.game));
        leaveToPicker(pilot, route);
    }
    return quadMs;
}

}  // namespace

Json roomTour(const ProbeOptions& options)
{
    Json notes = Json::array();
    std::vector<Room> rooms;
    // One app at a time: the maps' is gone before the stories' rooms open, so the peak is that of one app.
    const double quadMs = tourMaps(options, rooms, notes);
    const std::size_t mapRooms = rooms.size();
    tourStoryRooms(options, rooms, notes);
    notes.push_back(fmt::format("tour: {} rooms of the stories opened", rooms.size() - mapRooms));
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
