/*
 * Gathers the frame times of the effects, describes each effect in a note, and reports the highest
 * 99th percentile among them as the one figure.
 */
#include "bench/EffectProbe.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "bench/BoardEffects.h"
#include "bench/FrameTimer.h"
#include "bench/RoomEffects.h"

namespace bench {

namespace {

constexpr double P99 = 0.99;

}  // namespace

Json effectProbe(const ProbeOptions& options)
{
    std::vector<EffectTimes> effects = ashgroveRoomEffects(options);
    effects.push_back(torchDrag(options));
    effects.push_back(cascades(options));
    effects.push_back(fireworks(options));

    Json notes = Json::array();
    double worst = 0;
    for (const auto& [name, times] : effects) {
        // An empty list has to stop the probe: its percentile would be 0, a perfect score, and
        // there would be no slowest frame to dereference.
        if (times.empty()) {
            throw std::runtime_error(fmt::format("the {} drew no frame", name));
        }
        const double p99 = percentile(times, P99);
        worst = std::max(worst, p99);
        // The note counts frames from 1, so a slowest frame at index 4 is shown as frame 5.
        const auto slowest = std::max_element(times.begin(), times.end());
        notes.push_back(fmt::format("effects: {}: {} frames, median {:.1f} ms, 99th percentile {:.1f} ms, slowest "
                                    "{:.1f} ms (frame {})",
                                    name, times.size(), median(times), p99, *slowest, slowest - times.begin() + 1));
    }
    return Json{{"figures", {{"frameP99Ms", worst}}}, {"notes", notes}};
}

}  // namespace bench
