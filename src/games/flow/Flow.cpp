/*
 * Builds the relay and game manager with the flow, but leaves the controller manager to start(),
 * so the destructor has to allow for a flow that never started.
 */
#include "games/flow/Flow.h"

#include "games/flow/BaseController.h"
#include "games/flow/ControllerManager.h"
#include "games/flow/GameManager.h"
#include "games/flow/HostRelay.h"

namespace games {

Flow::Flow(Game& game, const FlowTable& table, GameScreens& screens)
    : game_(game), table_(table), screens_(screens), relay_(runtime::make<HostRelay>(*this)),
      gameManager_(runtime::make<GameManager>(*this))
{
}

Flow::~Flow()
{
    if (controllers_) {
        // Unsubscribed first, so that a change posted while the running controller closes cannot
        // make another.
        controllers_->destroy();
        if (BaseController* running = controllers_->currentController()) {
            running->destroy();
        }
    }
}

void Flow::start()
{
    // Goes first because controllers read the record that it loads.
    gameManager_->init();
    controllers_ = runtime::make<ControllerManager>(*this);
    controllers_->start();
}

}  // namespace games
