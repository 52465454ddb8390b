#pragma once
/// Everything a run holds beside the machine: the stage in the main window, the scheduler, the sound mixer, the
/// random source, the loop, and the app built on them. The desktop app and the driver build the same world on
/// their own machines.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/AppFactory.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/display/Stage.h"
#include "runtime/machine/Runner.h"
#include "runtime/net/Network.h"
#include "runtime/storage/FileReader.h"
#include "runtime/time/Random.h"
#include "runtime/time/Scheduler.h"

namespace app {

class AppWorld {
public:
    /// How the app is made: `makeApp`, or a small root of a test's own.
    using Build = std::function<runtime::Ref<runtime::DisplayObject>(AppSetup&)>;

    /// Builds the world and the app in it; `descriptor` has been checked.
    AppWorld(runtime::Machine& machine, const Options& options, std::filesystem::path descriptor, std::uint64_t seed,
             const Build& build = makeApp);
    /// The app leaves the stage first, while everything it uses still lives.
    ~AppWorld();
    AppWorld(const AppWorld&) = delete;
    AppWorld& operator=(const AppWorld&) = delete;

    runtime::Machine& machine() const { return machine_; }
    runtime::Stage& stage() const { return *stage_; }
    runtime::Scheduler& scheduler() { return scheduler_; }
    runtime::SoundMixer& sound() { return sound_; }
    runtime::Network& network() { return network_; }
    runtime::FileReader& files() { return files_; }
    runtime::Random& random() { return random_; }
    runtime::Runner& runner() { return runner_; }
    runtime::DisplayObject* root() const { return root_.get(); }

    /// Makes each turn wait, up to `timeout`, for the file reads asked for so far to finish before it delivers
    /// them, so that a run on a virtual clock sees every read land on the same turn each time (the driver).
    void settleReadsEachTurn(std::chrono::milliseconds timeout) { settleTimeout_ = timeout; }

private:
    runtime::Machine& machine_;
    runtime::Ref<runtime::Stage> stage_;
    runtime::Scheduler scheduler_;
    runtime::SoundMixer sound_;
    runtime::Network network_;
    runtime::FileReader files_;
    std::optional<std::chrono::milliseconds> settleTimeout_;
    runtime::Random random_;
    runtime::Runner runner_;
    Options options_;
    AppSetup setup_;
    runtime::Ref<runtime::DisplayObject> root_;
};

}  // namespace app
