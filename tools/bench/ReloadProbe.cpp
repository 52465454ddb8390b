/*
 * Loads and quits games in one app and divides the memory held after the last load by that held
 * after an early one.
 */
#include "bench/ReloadProbe.h"

#include <fmt/format.h>

#include "bench/GameRoutes.h"
#include "bench/Pilot.h"
#include "bench/ProcessGauge.h"

namespace bench {

namespace {

constexpr int EARLY = 10;
constexpr int LATE = 100;
constexpr int QUICK_EARLY = 2;
constexpr int QUICK_LATE = 4;
/// The menu's quit button, which leads back to the picker.
constexpr const char* MENU_QUIT = "4";
constexpr double PICKER_WITHIN = 5;

}  // namespace

Json reloadProbe(const ProbeOptions& options)
{
    Pilot pilot(options);
    const int early = options.quick ? QUICK_EARLY : EARLY;
    const int late = options.quick ? QUICK_LATE : LATE;
    const auto& routes = gameRoutes();
    double earlyMb = 0;
    for (int load = 1; load <= late; ++load) {
        // Loads count from 1 and routes from 0: load 1 takes the first route, and with three
        // routes load 4 comes round to it again.
        const GameRoute& route = routes[static_cast<std::size_t>(load - 1) % routes.size()];
        openGame(pilot, route);
        pilot.tap(MENU_QUIT);
        if (!pilot.waitFor(routes.front().pickerButton, PICKER_WITHIN)) {
            throw std::runtime_error(fmt::format("quitting {} never led back to the picker", route.game));
        }
        // Both readings are taken with the game quit and the picker back. The early count must lie
        // between 1 and the late one, or earlyMb stays 0 and the ratio loses its divisor.
        if (load == early) {
            earlyMb = residentMb();
        }
    }
    const double lateMb = residentMb();
    Json notes = Json::array(
        {fmt::format("reloads: {:.1f} MB after {} loads, {:.1f} MB after {}", earlyMb, early, lateMb, late)});
    return Json{{"figures", {{"rssGrowth", lateMb / earlyMb}}}, {"notes", notes}};
}

}  // namespace bench
