#include "app/AppWorld.h"

#include "runtime/machine/Window.h"
#include "runtime/time/Clock.h"

namespace app {

namespace {

/// Reports each call to a native extension as an "extension" event of the run.
runtime::ExtensionCallObserver extensionRecorder(runtime::Machine& machine)
{
    return [&machine](const std::string& id, std::string_view function, const runtime::ExtensionArgs& args) {
        machine.report(
            {runtime::OutputKinds::EXTENSION, {{"id", id}, {"call", std::string(function)}, {"args", args}}});
    };
}

}  // namespace

AppWorld::AppWorld(runtime::Machine& machine, const Options& options, std::filesystem::path descriptor,
                   std::uint64_t seed, const Build& build)
    : machine_(machine), stage_(runtime::make<runtime::Stage>(machine.mainWindow())),
      scheduler_(machine.clock().nowMs()), sound_(machine.audio()), files_([&machine] { machine.wake(); }),
      random_(seed), runner_(machine, *stage_, scheduler_, sound_),
      options_(options), setup_{machine,
                                *stage_,
                                scheduler_,
                                sound_,
                                network_,
                                files_,
                                random_,
                                runner_,
                                options_,
                                std::move(descriptor),
                                extensionRecorder(machine)}
{
    // Transfers move on another thread while the loop sleeps; they wake it, and the loop polls them each turn.
    network_.setWake([&machine] { machine.wake(); });
    network_.http().setRequestObserver([&machine](runtime::HttpMethod method, const std::string& url) {
        const char* name = method == runtime::HttpMethod::Post ? "POST" : "GET";
        machine.report({runtime::OutputKinds::HTTP, {{"method", name}, {"url", url}}});
    });
    runner_.addPoller(
        [this] {
            network_.poll();
            return network_.nextDueMs();
        },
        [this] { return network_.http().activeRequests() > 0; });
    // Finished reads wake the loop like transfers; their completions run here, in the order they were asked for.
    runner_.addPoller(
        [this]() -> std::optional<double> {
            if (settleTimeout_) {
                files_.settle(*settleTimeout_);
            }
            files_.deliver();
            return std::nullopt;
        },
        [this] { return files_.pending() > 0; });
    root_ = build(setup_);
    if (root_) {
        stage_->addChild(root_);
    }
}

AppWorld::~AppWorld()
{
    stage_->removeChildren();
    root_.reset();
    sound_.stopAll();
}

}  // namespace app
