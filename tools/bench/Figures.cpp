/*
 * Both functions walk FIGURES, so the JSON and the table keep its order whatever order `measured`
 * has, and keys that FIGURES lacks are left out.
 */
#include "bench/Figures.h"

#include <fmt/format.h>

namespace bench {

Json figuresOf(const Json& measured)
{
    Json figures = Json::object();
    for (const Figure& figure : FIGURES) {
        const std::string key(figure.key);
        figures[key] = measured.contains(key) ? measured[key] : Json();
    }
    return figures;
}

std::string table(const Json& measured, const Json& notes)
{
    std::string out = fmt::format("{:<14} {:>10} {:>10}  {:<6} {}\n", "figure", "value", "goal", "met", "what");
    for (const Figure& figure : FIGURES) {
        const std::string key(figure.key);
        const std::string goal = fmt::format("{}{}", figure.under ? "< " : "> ", figure.goal);
        std::string value = "-";
        std::string met = "n/a";
        // A null counts as not measured, just like a missing key, so the result of figuresOf can
        // be passed in as well.
        if (measured.contains(key) && measured[key].is_number()) {
            const double number = measured[key].get<double>();
            value = fmt::format("{:.{}f}", number, figure.decimals);
            // Both comparisons are strict: a value equal to its goal misses it.
            bool reached = figure.under ? number < figure.goal : number > figure.goal;
            // An idleCpuShare of 0.005 with 3 idleFrames is below its goal, yet shows "0.0050 +3
            // idleFrames" and "NO". A missing count is taken as 0.
            if (!figure.mustBeNone.empty()) {
                const auto count = measured.value(std::string(figure.mustBeNone), 0);
                reached = reached && count == 0;
                value += count == 0 ? "" : fmt::format(" +{} {}", count, figure.mustBeNone);
            }
            met = reached ? "yes" : "NO";
        }
        out += fmt::format("{:<14} {:>10} {:>10}  {:<6} {}\n", key, value, goal, met, figure.what);
    }
    for (const auto& note : notes) {
        out += fmt::format("  {}\n", note.get<std::string>());
    }
    return out;
}

}  // namespace bench
