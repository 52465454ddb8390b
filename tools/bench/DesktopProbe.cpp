/*
 * Opens the app on the desktop machine with a scratch data folder, runs its loop until the
 * picker's button can be hit, lets start-up settle, and then measures a stretch in which nothing
 * is touched. One Loop serves all these phases, so the time of the first frame is caught whichever
 * call draws it. CPU, frames and wall time are differences between readings before and after the
 * idle stretch. A missing descriptor, a machine that does not open or a picker that does not show
 * ends the probe with an exception.
 */
#include "bench/DesktopProbe.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/AppWorld.h"
#include "bench/ProcessGauge.h"
#include "drive/ScratchFolder.h"
#include "drive/TreeDump.h"
#include "platform/common/LeakCheck.h"
#include "platform/common/PackageFolder.h"
#include "platform/desktop/DesktopMachine.h"
#include "runtime/render/GlCompositor.h"
#include "runtime/time/Clock.h"

namespace bench {

namespace {

constexpr std::uint64_t SEED = 1;
constexpr double MS_PER_NS = 1e-6;
/// The longest the picker may take to show before the probe gives up.
constexpr double PICKER_WITHIN_MS = 20000;
/// How often, at most, the probe looks for the picker while it waits.
constexpr double LOOK_EVERY_MS = 50;
/// Start-up's delayed steps are over by then, once the picker shows.
constexpr double SETTLE_MS = 2000;
constexpr double IDLE_MS = 5000;
constexpr double QUICK_IDLE_MS = 1000;
constexpr const char* PICKER_BUTTON = "btn_loadgame_ashgrove";

/// The loop as the app runs it, for a while: one turn, then sleep until input, the next thing due or `untilMs`.
class Loop {
public:
    Loop(runtime::Machine& machine, runtime::Runner& runner) : machine_(machine), runner_(runner) {}

    // Takes a turn before it looks at the clock, so a time already past still gets one turn,
    // unless the runner is quitting.
    void runUntil(double untilMs)
    {
        while (!runner_.quitting()) {
            runner_.turn(true);
            // Stamped once, after the turn that drew the first frame; later calls leave it alone.
            if (!firstFrameNs_ && runner_.framesDrawn() > 0) {
                firstFrameNs_ = monotonicNs();
            }
            if (machine_.clock().nowMs() >= untilMs) {
                return;
            }
            const auto due = runner_.nextDueMs();
            // Sleeps to the earlier of the two times: with something due at 130 and `untilMs` at
            // 100 it waits until 100, so the end is not overslept.
            machine_.waitForInput(due ? std::min(*due, untilMs) : untilMs);
        }
    }
    std::optional<std::int64_t> firstFrameNs() const { return firstFrameNs_; }

private:
    runtime::Machine& machine_;
    runtime::Runner& runner_;
    std::optional<std::int64_t> firstFrameNs_;
};

}  // namespace

Json desktopProbe(const ProbeOptions& options)
{
    // Must come from the same clock as monotonicNs, since the first frame's time is subtracted
    // from it. When the caller gives none, counting starts here and leaves out what ran before.
    const std::int64_t startedNs = options.startedNs.value_or(monotonicNs());
    Json figures = Json::object();
    Json notes = Json::array();
    const auto package = platform::common::packageFolderOfProcess();
    app::Options appOptions;
    appOptions.descriptor = options.descriptor;
    const auto descriptor = app::descriptorPath(appOptions, package);
    if (const auto problem = app::checkDescriptor(descriptor)) {
        throw std::runtime_error(*problem);
    }
    // Declared before the machine and the world, so the folder outlives both when the function
    // ends or throws.
    drive::ScratchFolder data("glimmerhall-bench");
    appOptions.dataDir = data.path();

    platform::desktop::DesktopOptions desktop;
    desktop.dataDir = data.path();
    desktop.compositor = [](runtime::FramePresenter present) {
        return std::make_unique<runtime::GlCompositor>(std::move(present));
    };
    std::string error;
    auto machine = platform::desktop::DesktopMachine::open(std::move(desktop), error);
    if (!machine) {
        throw std::runtime_error(error);
    }
    {
        // Lives in an inner scope so that the world is gone before the leak check below, while the
        // machine is still open.
        app::AppWorld world(*machine, appOptions, descriptor, SEED);
        Loop loop(*machine, world.runner());
        auto& clock = machine->clock();
        const double giveUp = clock.nowMs() + PICKER_WITHIN_MS;
        while (!drive::findNamed(drive::dumpTree(world.stage(), {}), PICKER_BUTTON).hit) {
            if (clock.nowMs() > giveUp || world.runner().quitting()) {
                throw std::runtime_error("the picker never showed");
            }
            loop.runUntil(clock.nowMs() + LOOK_EVERY_MS);
        }
        // Without a drawn frame the key is left out, which the table shows as a dash.
        if (const auto first = loop.firstFrameNs()) {
            figures["firstFrameMs"] = static_cast<double>(*first - startedNs) * MS_PER_NS;
        }
        loop.runUntil(clock.nowMs() + SETTLE_MS);

        const double idleMs = options.quick ? QUICK_IDLE_MS : IDLE_MS;
        // Read after the settling time, so that start-up work is not charged to the idle picker.
        const auto framesBefore = world.runner().framesDrawn();
        const double cpuBefore = cpuSeconds();
        const double wallBefore = clock.nowMs();
        loop.runUntil(wallBefore + idleMs);
        const double cpu = cpuSeconds() - cpuBefore;
        const double wallMs = clock.nowMs() - wallBefore;
        const auto frames = world.runner().framesDrawn() - framesBefore;
        // CPU seconds over wall milliseconds, as a share of one core: 0.05 s over 5000 ms gives
        // 0.01.
        figures["idleCpuShare"] = cpu * 1000 / wallMs;
        figures["idleFrames"] = frames;
        notes.push_back(fmt::format("idle: {:.3f} s of CPU and {} frames drawn in {:.1f} s on the untouched picker",
                                    cpu, frames, wallMs / 1000));
    }
    platform::common::checkLeaksBeforeGlGoes();
    return Json{{"figures", figures}, {"notes", notes}};
}

}  // namespace bench
