#include "app/AppWorld.h"

#include "runtime/machine/Window.h"
#include "runtime/time/Clock.h"

namespace app {

AppWorld::AppWorld(runtime::Machine& machine, const Options& options, std::filesystem::path descriptor,
                   std::uint64_t seed, const Build& build)
    : machine_(machine), stage_(runtime::make<runtime::Stage>(machine.mainWindow())),
      scheduler_(machine.clock().nowMs()), sound_(machine.audio()), random_(seed),
      runner_(machine, *stage_, scheduler_, sound_),
      options_(options), setup_{machine, *stage_, scheduler_, sound_, random_, runner_, options_, std::move(descriptor)}
{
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
