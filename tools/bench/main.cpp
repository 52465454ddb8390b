// glimmerhall-bench: runs the real app with the real content and measures how fast and how lean it is. Each
// probe runs in a process of its own; the figures come out as a table, or as one JSON object with --json. The
// exit code says whether every probe ran, never whether a goal was met.
#include <functional>
#include <iostream>
#include <map>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bench/ChildProbe.h"
#include "bench/DesktopProbe.h"
#include "bench/EffectProbe.h"
#include "bench/Figures.h"
#include "bench/PlayProbe.h"
#include "bench/ProcessGauge.h"
#include "bench/ReloadProbe.h"
#include "bench/RoomTour.h"
#include "drive/ScratchFolder.h"
#include "platform/common/ProcessHeap.h"

// Pango has fontconfig load the machine's default configuration once per process, and fontconfig loses a few
// bytes while parsing it; those are not ours to free, so a sanitizer build's leak check leaves them out.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace {

using bench::Json;
using Probe = std::function<Json(const bench::ProbeOptions&)>;

/// The probes in the order they run; the desktop's first, while the machine is quietest.
const std::vector<std::pair<std::string, Probe>>& probes()
{
    static const std::vector<std::pair<std::string, Probe>> all{
        {"desktop", bench::desktopProbe}, {"tour", bench::roomTour},       {"play", bench::playProbe},
        {"effects", bench::effectProbe},  {"reloads", bench::reloadProbe},
    };
    return all;
}

/// In the child: runs one probe and prints its answer.
int runProbe(const std::string& name, const bench::ProbeOptions& options)
{
    for (const auto& [probeName, probe] : probes()) {
        if (probeName != name) {
            continue;
        }
        try {
            std::cout << probe(options).dump() << std::endl;
            return 0;
        } catch (const std::exception& error) {
            fmt::print(stderr, "glimmerhall-bench: {}: {}\n", name, error.what());
            return 1;
        }
    }
    fmt::print(stderr, "glimmerhall-bench: no probe is named \"{}\"\n", name);
    return 2;
}

/// Runs the probes in children of their own and prints what they measured.
int runBench(int argc, char** argv)
{
    CLI::App cli{"Measures Glimmerhall: CPU, frame times, start-up, room opening, memory and play speed.",
                 "glimmerhall-bench"};
    bool json = false;
    bench::ProbeOptions options;
    std::string descriptor;
    std::string probe;
    std::int64_t startedNs = 0;
    cli.add_flag("--json", json, "Prints one JSON object of the figures instead of a table");
    cli.add_flag("--quick", options.quick, "Runs each probe briefly, only to show that it works");
    cli.add_option("--descriptor", descriptor, "The descriptor file to start from (default: the player's)");
    cli.add_option("--probe", probe, "Runs one probe alone and prints its JSON (what each child process does)");
    cli.add_option("--started-ns", startedNs, "When the parent started this process, on the monotonic clock");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    if (!descriptor.empty()) {
        options.descriptor = descriptor;
    }
    if (!probe.empty()) {
        if (startedNs > 0) {
            options.startedNs = startedNs;
        }
        return runProbe(probe, options);
    }

    drive::ScratchFolder logs("glimmerhall-bench-logs");
    Json measured = Json::object();
    Json notes = Json::array();
    bool allRan = true;
    for (const auto& [name, run] : probes()) {
        std::vector<std::string> arguments;
        if (options.quick) {
            arguments.emplace_back("--quick");
        }
        if (options.descriptor) {
            arguments.insert(arguments.end(), {"--descriptor", options.descriptor->string()});
        }
        arguments.insert(arguments.end(), {"--started-ns", std::to_string(bench::monotonicNs())});
        const Json answer = bench::runChild(name, arguments, logs.path() / (name + ".log"));
        if (answer.contains("figures")) {
            measured.update(answer["figures"]);
        } else {
            allRan = false;
        }
        for (const auto& note : answer.value("notes", Json::array())) {
            notes.push_back(note);
        }
    }
    if (json) {
        std::cout << bench::figuresOf(measured).dump() << std::endl;
        for (const auto& note : notes) {
            fmt::print(stderr, "{}\n", note.get<std::string>());
        }
    } else {
        std::cout << bench::table(measured, notes);
    }
    return allRan ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    platform::common::setUpProcessHeap();
    try {
        return runBench(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "glimmerhall-bench: {}\n", error.what());
        return 1;
    }
}
