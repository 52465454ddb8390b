#pragma once
/// The test driver: the whole app on the headless machine, with a virtual clock and a seeded random source,
/// steered by one command a line and answering each with one line of JSON. The same seed and commands give the
/// same answers. The journey tests use it as a library; glimmerhall-drive reads commands from standard input.

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppWorld.h"
#include "drive/DriveOptions.h"
#include "drive/ScratchFolder.h"
#include "drive/TreeDump.h"
#include "platform/headless/HeadlessMachine.h"

namespace drive {

class Driver {
public:
    /// Opens the machine and builds the app (with `build`, or `makeApp`); null with one clear message in
    /// `error` when the descriptor or the machine cannot be had.
    static std::unique_ptr<Driver> open(const DriveOptions& options, std::string& error,
                                        const app::AppWorld::Build& build = app::makeApp);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Runs one command and answers it: {"ok":true,...} or {"ok":false,"error":"..."}.
    nlohmann::ordered_json execute(std::string_view line);
    /// Answers every line of `in` on `out`, one line each, flushed; then shuts the app down.
    void run(std::istream& in, std::ostream& out);
    /// Ends the app as a user leaving would, unless it has quit by itself; further commands but `events` are
    /// refused.
    void shutdown();

    platform::headless::HeadlessMachine& machine() { return *machine_; }
    app::AppWorld& world() { return *world_; }

    class OpenKey {
        friend class Driver;
        OpenKey() = default;
    };
    Driver(OpenKey, const DriveOptions& options);

private:
    using Words = std::vector<std::string>;

    nlohmann::ordered_json perform(const std::string& command, const Words& words, std::string_view line);
    /// Records the exit once the app has quit, by itself or at the end of input.
    void noteExit();

    // The input commands are in DriverInput.cpp, the clock in DriverClock.cpp, the reports in DriverReports.cpp.
    nlohmann::ordered_json wait(const Words& words);
    nlohmann::ordered_json tap(const Words& words, std::string_view line);
    nlohmann::ordered_json doubleTap(const Words& words);
    nlohmann::ordered_json pointer(const Words& words, runtime::PointerPhase phase);
    nlohmann::ordered_json key(const Words& words);
    nlohmann::ordered_json shot(const Words& words, std::string_view line);
    nlohmann::ordered_json draw(const Words& words);
    nlohmann::ordered_json events();
    nlohmann::ordered_json stats();

    /// Runs frames without drawing until the clock reaches `untilMs`.
    void runUntil(double untilMs);
    /// Hands input to the app and lets it act on it at once.
    void send(runtime::InputEvent input);
    void pressAndRelease(runtime::Point stagePoint);
    runtime::Point toWindow(runtime::Point stagePoint) const;

    DriveOptions options_;
    /// The data folder of a run that was given none.
    std::unique_ptr<ScratchFolder> ownDataDir_;
    std::unique_ptr<platform::headless::HeadlessMachine> machine_;
    std::unique_ptr<app::AppWorld> world_;
    std::optional<double> lastTapMs_;
    bool ended_ = false;
};

}  // namespace drive
