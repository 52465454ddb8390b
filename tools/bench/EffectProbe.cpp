#include "bench/EffectProbe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "bench/FrameTimer.h"
#include "bench/GameRoutes.h"
#include "bench/Pilot.h"

namespace bench {

namespace {

constexpr double FRAME_S = 1.0 / 60;
constexpr double P99 = 0.99;
/// The drag: a circle of this radius, in this many frames, around the stage's middle.
constexpr double DRAG_RADIUS = 150;
constexpr int DRAG_FRAMES = 240;
constexpr int QUICK_DRAG_FRAMES = 30;
constexpr double MIDDLE_X = 512;
constexpr double MIDDLE_Y = 300;
/// Seconds from the last find until the room has blurred away.
constexpr double BLUR_FRAMES_S = 3;
/// The class of a room on the stage.
constexpr std::string_view ROOM_CLASS = "Round";

/// Runs one frame of play and times its drawing; nothing when it drew nothing.
std::optional<double> nextFrame(Pilot& pilot)
{
    pilot.wait(FRAME_S);
    return timeChangedFrame(pilot.runner());
}

/// Zooms in with a double tap and drags the room around a circle, a pointer move each frame.
std::vector<double> zoomedDrag(Pilot& pilot, int frames)
{
    std::vector<double> times;
    pilot.run(fmt::format("doubletap {} {}", MIDDLE_X, MIDDLE_Y));
    pilot.wait(1);
    // The first zoom tells how zooming works; the view stays zoomed behind the tip.
    closeTips(pilot);
    timeChangedFrame(pilot.runner());
    pilot.run(fmt::format("press {} {}", MIDDLE_X + DRAG_RADIUS, MIDDLE_Y));
    for (int frame = 1; frame <= frames; ++frame) {
        const double angle = 2 * std::numbers::pi * frame / frames;
        pilot.run(fmt::format("move {} {}", MIDDLE_X + DRAG_RADIUS * std::cos(angle),
                              MIDDLE_Y + DRAG_RADIUS * std::sin(angle)));
        if (const auto ms = nextFrame(pilot)) {
            times.push_back(*ms);
        }
    }
    pilot.run(fmt::format("release {} {}", MIDDLE_X + DRAG_RADIUS, MIDDLE_Y));
    pilot.wait(1);
    pilot.run(fmt::format("doubletap {} {}", MIDDLE_X, MIDDLE_Y));
    pilot.wait(1);
    closeTips(pilot);
    timeChangedFrame(pilot.runner());
    return times;
}

/// Finds every item but one, then the last, and times the frames of the room's ending.
std::vector<double> endBlur(Pilot& pilot)
{
    std::vector<double> times;
    while (true) {
        const auto live = Pilot::reachable(pilot.tree(), "FindableItem");
        if (live.empty()) {
            break;
        }
        pilot.tapAt(live.front());
        times.clear();
        timeChangedFrame(pilot.runner());
        // Up to the room's going: the screen that follows it is no frame of the blur.
        for (double played = 0; played < BLUR_FRAMES_S && pilot.shows(ROOM_CLASS); played += FRAME_S) {
            if (const auto ms = nextFrame(pilot)) {
                times.push_back(*ms);
            }
        }
        // Only the last find's frames are kept: those of the blur.
    }
    return times;
}

}  // namespace

Json effectProbe(const ProbeOptions& options)
{
    Pilot pilot(options);
    Json notes = Json::array();
    const GameRoute& route = gameRoutes().front();
    openMap(pilot, route);
    enterRoom(pilot, route, 1);
    closeTips(pilot);
    timeChangedFrame(pilot.runner());

    std::vector<std::pair<std::string, std::vector<double>>> effects;
    effects.emplace_back("zoomed drag", zoomedDrag(pilot, options.quick ? QUICK_DRAG_FRAMES : DRAG_FRAMES));
    effects.emplace_back("end blur", endBlur(pilot));

    double worst = 0;
    for (const auto& [name, times] : effects) {
        const double p99 = percentile(times, P99);
        worst = std::max(worst, p99);
        const auto slowest = std::max_element(times.begin(), times.end());
        notes.push_back(fmt::format("effects: {}: {} frames, median {:.1f} ms, 99th percentile {:.1f} ms, slowest "
                                    "{:.1f} ms (frame {})",
                                    name, times.size(), median(times), p99, slowest == times.end() ? 0.0 : *slowest,
                                    slowest - times.begin() + 1));
    }
    return Json{{"figures", {{"frameP99Ms", worst}}}, {"notes", notes}};
}

}  // namespace bench
