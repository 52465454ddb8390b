#include "bench/RoomEffects.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

#include "bench/FrameTimer.h"
#include "bench/GameRoutes.h"
#include "bench/Pilot.h"
#include "bench/SavedStory.h"
#include "drive/ScratchFolder.h"
#include "games/fernhollow/FernhollowTables.h"
#include "games/play/SpyGlassHoScenes.h"

namespace bench {

namespace {

/// The drags: a circle of this radius, in this many frames, around the stage's middle.
constexpr double DRAG_RADIUS = 150;
constexpr int DRAG_FRAMES = 240;
constexpr int QUICK_DRAG_FRAMES = 30;
constexpr runtime::Point MIDDLE{512, 300};
/// Seconds from the last find until the room has blurred away.
constexpr double BLUR_FRAMES_S = 3;
/// The class of a room on the stage.
constexpr std::string_view ROOM_CLASS = "BaseHO";
/// Fernhollow's first story step in a torch-lit room, and the longest it may take to show.
constexpr std::uint32_t FIRST_TORCH_STEP = 5;
constexpr double TORCH_WITHIN_S = 15;

std::string pointer(std::string_view action, runtime::Point at)
{
    return fmt::format("{} {} {}", action, at.x, at.y);
}

/// Presses at `from` and moves the pointer around a circle about the middle that starts there, a move each
/// frame; answers the times of the frames that drew.
std::vector<double> dragAround(Pilot& pilot, runtime::Point from, int frames)
{
    std::vector<double> times;
    const runtime::Point centre{from.x - DRAG_RADIUS, from.y};
    pilot.run(pointer("press", from));
    for (int frame = 1; frame <= frames; ++frame) {
        const double angle = 2 * std::numbers::pi * frame / frames;
        pilot.run(
            pointer("move", {centre.x + DRAG_RADIUS * std::cos(angle), centre.y + DRAG_RADIUS * std::sin(angle)}));
        if (const auto ms = playFrame(pilot)) {
            times.push_back(*ms);
        }
    }
    pilot.run(pointer("release", from));
    return times;
}

/// Zooms in with a double tap, drags the room around, and zooms out again.
std::vector<double> zoomedDrag(Pilot& pilot, int frames)
{
    pilot.run(pointer("doubletap", MIDDLE));
    pilot.wait(1);
    // The first zoom tells how zooming works; the view stays zoomed behind the tip.
    closeTips(pilot);
    timeChangedFrame(pilot.runner());
    auto times = dragAround(pilot, {MIDDLE.x + DRAG_RADIUS, MIDDLE.y}, frames);
    pilot.wait(1);
    pilot.run(pointer("doubletap", MIDDLE));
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
        const auto live = Pilot::reachable(pilot.tree(), "HoItem");
        if (live.empty()) {
            break;
        }
        pilot.tapAt(live.front());
        times.clear();
        timeChangedFrame(pilot.runner());
        // Up to the room's going: the screen that follows it is no frame of the blur.
        for (double played = 0; played < BLUR_FRAMES_S && pilot.shows(ROOM_CLASS); played += FRAME_S) {
            if (const auto ms = playFrame(pilot)) {
                times.push_back(*ms);
            }
        }
        // Only the last find's frames are kept: those of the blur.
    }
    return times;
}

}  // namespace

std::vector<EffectTimes> ashgroveRoomEffects(const ProbeOptions& options)
{
    Pilot pilot(options);
    const GameRoute& route = gameRoutes().front();
    openMap(pilot, route);
    enterRoom(pilot, route, 1);
    closeTips(pilot);
    timeChangedFrame(pilot.runner());
    std::vector<EffectTimes> effects;
    effects.push_back({"zoomed drag", zoomedDrag(pilot, options.quick ? QUICK_DRAG_FRAMES : DRAG_FRAMES)});
    effects.push_back({"end blur", endBlur(pilot)});
    return effects;
}

EffectTimes torchDrag(const ProbeOptions& options)
{
    drive::ScratchFolder data("glimmerhall-bench-torch");
    writeStoryAt(data.path(), games::fernhollow::gameTable(), FIRST_TORCH_STEP);
    Pilot pilot(options, data.path());
    openGame(pilot, gameRoutes().at(1));
    pilot.tap("0");
    pilot.tap("StoryMode");
    pilot.tap("Continue");
    games::SpyGlassHoScenes* round = nullptr;
    for (double waited = 0; waited <= TORCH_WITHIN_S && !(round && round->luneta()); waited += Pilot::LOOK_EVERY) {
        closeTips(pilot);
        pilot.wait(Pilot::LOOK_EVERY);
        round = pilot.find<games::SpyGlassHoScenes>();
    }
    if (!round || !round->luneta()) {
        throw std::runtime_error("the torch-lit room never showed");
    }
    closeTips(pilot);
    timeChangedFrame(pilot.runner());
    const runtime::DisplayObject& torch = *round->luneta();
    const runtime::Point at = round->localToGlobal({torch.x(), torch.y()});
    return {"torch", dragAround(pilot, at, options.quick ? QUICK_DRAG_FRAMES : DRAG_FRAMES)};
}

}  // namespace bench
