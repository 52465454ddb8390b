#include "games/core/Game.h"

#include "runtime/modules/Symbols.h"

namespace games {

Game::Game(const GameTable& table, Setup setup)
    : constants(table.tunables), table_(table), stage_(setup.stage), random_(setup.random),
      fonts_(std::move(setup.fonts)), symbols_(std::move(setup.symbols)), log_(std::move(setup.log)),
      save_(setup.stores, table.saveName, table.record, [this](std::string_view line) { log(line); }),
      timers_(setup.scheduler), tweens_(setup.scheduler), bus_(runtime::make<EventManager>()),
      ticker_(runtime::make<TimeManager>(timers_)), root_(runtime::make<runtime::Container>()),
      layers_(runtime::make<runtime::Container>())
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

const runtime::ModuleFile& Game::module() const
{
    return symbols_->module();
}

AssetList Game::layout(std::string_view path) const
{
    return AssetList::load(module(), path);
}

void Game::log(std::string_view line) const
{
    if (log_) {
        log_(line);
    }
}

}  // namespace games
