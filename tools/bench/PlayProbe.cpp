#include "bench/PlayProbe.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "bench/GameRoutes.h"
#include "bench/Pilot.h"
#include "bench/ProcessGauge.h"
#include "runtime/machine/Window.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double FIND_EVERY_S = 5;
constexpr double PLAY_S = 60;
constexpr double QUICK_PLAY_S = 6;
constexpr double FRAME_MS = 1000.0 / 60;
/// Rooms played on the virtual clock for the speed of play.
constexpr int SPEED_ROOMS = 3;
constexpr int QUICK_SPEED_ROOMS = 1;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Plays the room on screen for `seconds` of real time, as the app's loop does on the desktop: a turn, what
/// changed drawn (or, with `whole`, the whole stage at 60 Hz), then sleep until the next thing due. A find every
/// five seconds. Answers the CPU seconds used, less what looking for the items took.
double playInRealTime(Pilot& pilot, double seconds, bool whole)
{
    auto& clock = pilot.driver().machine().manualClock();
    auto& runner = pilot.runner();
    auto& stage = pilot.driver().world().stage();
    const double virtualStart = clock.nowMs();
    const auto start = Clock::now();
    const double cpuStart = cpuSeconds();
    double lookingCpu = 0;
    double nextFindMs = FIND_EVERY_S * 1000;
    double nextWholeMs = 0;
    while (true) {
        const double elapsedMs = secondsSince(start) * 1000;
        if (elapsedMs >= seconds * 1000) {
            break;
        }
        clock.set(std::max(clock.nowMs(), virtualStart + elapsedMs));
        if (elapsedMs >= nextFindMs) {
            const double before = cpuSeconds();
            const auto live = Pilot::reachable(pilot.tree(), "HoItem");
            lookingCpu += cpuSeconds() - before;
            if (!live.empty()) {
                pilot.tapAt(live.front());
            }
            nextFindMs += FIND_EVERY_S * 1000;
        }
        runner.turn(false);
        if (!whole) {
            runner.draw();
        } else if (elapsedMs >= nextWholeMs) {
            stage.invalidateAll();
            runner.draw();
            nextWholeMs += FRAME_MS;
        }
        double wakeMs = virtualStart + std::min(nextFindMs, seconds * 1000);
        if (whole) {
            wakeMs = std::min(wakeMs, virtualStart + nextWholeMs);
        }
        if (const auto due = runner.nextDueMs()) {
            wakeMs = std::min(wakeMs, *due);
        }
        const double sleepMs = wakeMs - (virtualStart + secondsSince(start) * 1000);
        if (sleepMs > 0) {
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(sleepMs));
        }
    }
    return cpuSeconds() - cpuStart - lookingCpu;
}

/// Plays whole rooms on the virtual clock without drawing, a find every five seconds of play; answers the
/// seconds of play and the real seconds they took, without those spent looking for the items.
std::pair<double, double> playVirtually(Pilot& pilot, const GameRoute& route, int rooms)
{
    double played = 0;
    double real = 0;
    for (int room = 1; room <= rooms; ++room) {
        enterRoom(pilot, route, room);
        closeTips(pilot);
        while (true) {
            const auto live = Pilot::reachable(pilot.tree(), "HoItem");
            if (live.empty()) {
                break;
            }
            const double before = pilot.nowMs();
            const auto start = Clock::now();
            pilot.tapAt(live.front());
            pilot.wait(FIND_EVERY_S);
            real += secondsSince(start);
            played += (pilot.nowMs() - before) / 1000;
        }
        const double before = pilot.nowMs();
        const auto start = Clock::now();
        pilot.wait(ROOM_END);
        real += secondsSince(start);
        played += (pilot.nowMs() - before) / 1000;
        if (!route.summaryNext.empty()) {
            pilot.tap(route.summaryNext, ROOM_END);
        }
        closeTips(pilot);
    }
    return {played, real};
}

}  // namespace

Json playProbe(const ProbeOptions& options)
{
    Json notes = Json::array();
    Json figures = Json::object();
    const GameRoute& route = gameRoutes().front();
    {
        Pilot pilot(options);
        openMap(pilot, route);
        const double seconds = options.quick ? QUICK_PLAY_S : PLAY_S;
        enterRoom(pilot, route, 1);
        const double changed = playInRealTime(pilot, seconds, false);
        pilot.wait(ROOM_END);
        playRoom(pilot, route);
        enterRoom(pilot, route, 1);
        const double whole = playInRealTime(pilot, seconds, true);
        figures["playCpuRatio"] = changed / whole;
        notes.push_back(fmt::format("play: {:.2f} s of CPU drawing what changed, {:.2f} s redrawing all at 60 Hz, in "
                                    "{:.0f} s of {} ho1",
                                    changed, whole, seconds, route.game));
    }
    {
        Pilot pilot(options);
        openMap(pilot, route);
        const auto [played, real] = playVirtually(pilot, route, options.quick ? QUICK_SPEED_ROOMS : SPEED_ROOMS);
        figures["simSpeed"] = played / real;
        notes.push_back(fmt::format("play: {:.0f} s of play without drawing took {:.2f} s", played, real));
    }
    return Json{{"figures", figures}, {"notes", notes}};
}

}  // namespace bench
