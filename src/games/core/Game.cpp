/*
 * Builds everything one load of a game shares and takes it apart again. The constructor wires the
 * parts together: the timers drive the ticker, the sound manager plays through the sound group and
 * tweens, and the save reports back through the game's own log methods. Sound bytes are looked up
 * in the module on demand, by sound name or by file path. Failures go to the host when there is
 * one, otherwise to the run's log.
 */
#include "games/core/Game.h"

#include "runtime/modules/Symbols.h"

namespace games {
namespace {

/// Bytes of the module that `has` and `read` find by a name; a failed read is told as the module's.
template <class Has, class Read> SoundSource moduleBytes(std::shared_ptr<runtime::Symbols> symbols, Has has, Read read)
{
    // The returned source owns a share of the symbols, so the module it reads stays loaded however
    // long the source is kept.
    return [symbols = std::move(symbols), has, read](std::string_view key) -> std::optional<std::vector<std::uint8_t>> {
        const runtime::ModuleFile& module = symbols->module();
        // A name the module lacks gives nothing and is not reported; only a read that fails after
        // this test is told.
        if (!has(module, key)) {
            return std::nullopt;
        }
        auto bytes = (module.*read)(key);
        if (!bytes) {
            module.tell(bytes.error());
            return std::nullopt;
        }
        return std::move(*bytes);
    };
}

}  // namespace

// Members are built in the order the header declares them, not the order written here. `noHost_`
// comes before `host_`, `symbols_` before the sound sources made from it, and `timers_`, `tweens_`
// and `soundGroup_` before the objects that refer to them. The save's callbacks keep `this`, which
// stays valid because a game can't be copied or moved.
Game::Game(const GameTable& table, Setup setup)
    : constants(table.tunables), gameInfo(table.record), host_(setup.host ? setup.host : &noHost_), table_(table),
      stage_(setup.stage), scheduler_(setup.scheduler), random_(setup.random), fonts_(std::move(setup.fonts)),
      symbols_(std::move(setup.symbols)), log_(std::move(setup.log)), network_(std::move(setup.network)),
      save_(
          setup.stores, table.saveName, table.record, [this](std::string_view line) { log(line); },
          [this](std::string_view line) { logProblem(line); }),
      timers_(setup.scheduler), tweens_(setup.scheduler), bus_(runtime::make<EventManager>()),
      ticker_(runtime::make<TimeManager>(timers_)), root_(runtime::make<runtime::Container>()),
      layers_(runtime::make<runtime::Container>()), soundGroup_(setup.mixer),
      soundManager_(runtime::make<SoundManager>(soundGroup_, tweens_, moduleSounds(), moduleFiles())),
      sounds_(*soundManager_, constants)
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
    soundGroup_.stopAll();
}

SoundSource Game::moduleSounds() const
{
    return moduleBytes(
        symbols_,
        [](const runtime::ModuleFile& module, std::string_view name) { return module.sounds().contains(name); },
        &runtime::ModuleFile::readSound);
}

SoundSource Game::moduleFiles() const
{
    return moduleBytes(
        symbols_, [](const runtime::ModuleFile& module, std::string_view path) { return module.contains(path); },
        &runtime::ModuleFile::read);
}

const runtime::ModuleFile& Game::module() const
{
    return symbols_->module();
}

AssetList Game::layout(std::string_view path) const
{
    return AssetList::load(module(), path, table_.widgets.fonts);
}

void Game::log(std::string_view line) const
{
    if (log_) {
        log_(line);
    }
}

void Game::logProblem(std::string_view line) const
{
    // `host_` is never null, so a missing host shows as the address of `noHost_`. Its `logProblem`
    // does nothing, and without this test the line would be lost.
    if (host_ != &noHost_) {
        host_->logProblem(line);
    } else {
        log(line);
    }
}

}  // namespace games
