#include "games/core/Game.h"

namespace games {

Game::Game(const GameTable& table, Setup setup)
    : constants(table.tunables), table_(table), stage_(setup.stage), random_(setup.random),
      fonts_(std::move(setup.fonts)), log_(std::move(setup.log)), timers_(setup.scheduler), tweens_(setup.scheduler),
      bus_(runtime::make<EventManager>()), ticker_(runtime::make<TimeManager>(timers_)),
      root_(runtime::make<runtime::Container>()), layers_(runtime::make<runtime::Container>())
{
    root_->setName("gameRoot");
    layers_->setName("gameLayers");
}

Game::~Game()
{
    // Nothing of the game may run once it is gone, whoever still holds one of its objects.
    tweens_.killAll();
    timers_.cancelAll();
    ticker_->renew();
    bus_->offEverything();
}

void Game::log(std::string_view line) const
{
    if (log_) {
        log_(line);
    }
}

}  // namespace games
