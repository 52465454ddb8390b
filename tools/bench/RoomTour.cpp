#include "bench/RoomTour.h"

#include <algorithm>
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
constexpr double MAP_WITHIN = 3;

struct Room {
    std::string name;
    double openMs = 0;
    FrameComparison frames;

    double frameRatio() const { return frames.room.wallMs / frames.quad.wallMs; }
};

/// The room on the stage, without the tips that stand over it on a first visit, redrawn whole against the quad.
void measureRoom(Pilot& pilot, Room& room)
{
    closeTips(pilot);
    auto& window = pilot.driver().machine().mainWindow();
    QuadFrame quad(window.compositor(), window.pixelWidth(), window.pixelHeight());
    room.frames = compareWholeFrames(pilot.driver().world().stage(), window.compositor(), quad);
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

/// The rooms of each game's map, in one app, from the picker and back.
void tourMaps(const ProbeOptions& options, std::vector<Room>& rooms, Json& notes)
{
    Pilot pilot(options);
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
}

/// The few rooms slowest to open, slowest first, each with its time: a single one says little on a busy machine.
std::string slowestRooms(std::vector<Room> rooms)
{
    constexpr std::size_t SHOWN = 5;
    std::sort(rooms.begin(), rooms.end(), [](const Room& one, const Room& other) { return one.openMs > other.openMs; });
    std::string listed;
    for (std::size_t i = 0; i < rooms.size() && i < SHOWN; ++i) {
        listed += fmt::format("{}{} {:.0f} ms", i == 0 ? "" : ", ", rooms[i].name, rooms[i].openMs);
    }
    return listed;
}

/// A room's whole frame against the quad's, by the wall clock and by CPU.
std::string framesOf(const Room& room)
{
    const FrameComparison& frames = room.frames;
    return fmt::format("a whole frame {:.1f} ms against {:.1f} ms for the quad, {:.2f} times; by CPU {:.1f} ms "
                       "against {:.1f} ms, {:.2f} times",
                       frames.room.wallMs, frames.quad.wallMs, room.frameRatio(), frames.room.cpuMs, frames.quad.cpuMs,
                       frames.room.cpuMs / frames.quad.cpuMs);
}

}  // namespace

Json roomTour(const ProbeOptions& options)
{
    Json notes = Json::array();
    std::vector<Room> rooms;
    // One app at a time: the maps' is gone before the stories' rooms open, so the peak is that of one app.
    tourMaps(options, rooms, notes);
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
        busiest = room.frameRatio() > busiest->frameRatio() ? &room : busiest;
    }
    // One line a room, so that a change can be followed room by room and not only in the slowest and busiest.
    for (const Room& room : rooms) {
        notes.push_back(fmt::format("tour: {} opens in {:.0f} ms; {}", room.name, room.openMs, framesOf(room)));
    }
    notes.push_back(fmt::format("tour: slowest to open: {}", slowestRooms(rooms)));
    notes.push_back(fmt::format("tour: slowest to open is {} ({:.0f} ms); busiest is {}: {}", slowest->name,
                                slowest->openMs, busiest->name, framesOf(*busiest)));
    Json figures{
        {"roomOpenMs", slowest->openMs}, {"frameRatio", busiest->frameRatio()}, {"peakRssMb", peakResidentMb()}};
    return Json{{"figures", figures}, {"notes", notes}};
}

}  // namespace bench
