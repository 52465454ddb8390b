#pragma once
/// The benchmark's hands: the whole app on the headless machine through the test driver, steered by what its
/// screen shows, as a player would. A command that fails ends the probe with the driver's reason.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/Figures.h"
#include "bench/ProbeOptions.h"
#include "drive/Driver.h"

namespace bench {

/// A point on the stage where a tap lands.
using TapPoint = std::pair<double, double>;

class Pilot {
public:
    /// Seconds of play between looks at the screen while waiting for something to show.
    static constexpr double LOOK_EVERY = 0.25;

    /// Starts the app on `dataDir` (by default a fresh data folder) and waits for the picker.
    explicit Pilot(const ProbeOptions& options, std::optional<std::filesystem::path> dataDir = std::nullopt);

    drive::Driver& driver() { return *driver_; }
    runtime::Runner& runner() { return driver_->world().runner(); }
    double nowMs() { return driver_->machine().clock().nowMs(); }

    /// Runs one driver command; throws with the driver's reason when it fails.
    Json run(const std::string& command);
    Json tree() { return run("tree")["nodes"]; }
    void wait(double seconds);
    void tapAt(TapPoint point);
    /// Plays on until something of that name can be tapped, for at most `seconds` of play.
    bool waitFor(std::string_view name, double seconds);
    /// Taps what shows under that name once it can be tapped; throws when it never can.
    void tap(std::string_view name, double within = 3);

    /// Where to tap each node of `className` that a tap reaches on `nodes`, topmost first.
    static std::vector<TapPoint> reachable(const Json& nodes, std::string_view className);
    /// Whether `nodes` hold a node of that class.
    static bool holds(const Json& nodes, std::string_view className);
    /// Whether a visible node of that class is on the stage: a cheap look that tests no hits.
    bool shows(std::string_view className);
    /// The first visible object on the stage, in drawing order, that `wanted` accepts; null for none.
    runtime::DisplayObject* findObject(const std::function<bool(runtime::DisplayObject&)>& wanted);
    /// The first visible object of type `T` on the stage; null for none.
    template <class T> T* find()
    {
        return dynamic_cast<T*>(
            findObject([](runtime::DisplayObject& node) { return dynamic_cast<T*>(&node) != nullptr; }));
    }

private:
    std::unique_ptr<drive::Driver> driver_;
};

}  // namespace bench
