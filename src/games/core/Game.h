#pragma once
/// What one load of a game holds: its table, bus, tunables and play state, timers and tweens, ticker, random
/// source, fonts, the symbols and sounds of its module, its progress record and save, its link to the host, and
/// the two containers it shows: the root, to which
/// every screen, pop-up and scene is added, and above it the layers that screens lay over everything. The game's entry
/// makes one at each load and hands it to everything it builds, so every load starts fresh and two games can run in one
/// process. Everything made for the game lives at most as long as it: unloading drops the game, and with it every
/// timer, tween and listener.

#include <functional>
#include <memory>
#include <string_view>

#include "bridge/EntryRegistry.h"
#include "games/core/AssetList.h"
#include "games/core/Constants.h"
#include "games/core/EventManager.h"
#include "games/core/GameInfo.h"
#include "games/core/GameTable.h"
#include "games/core/HostLink.h"
#include "games/core/SaveData.h"
#include "games/core/SoundManager.h"
#include "games/core/Sounds.h"
#include "games/core/TimeManager.h"
#include "runtime/audio/SoundGroup.h"
#include "runtime/display/Container.h"
#include "runtime/time/Timers.h"
#include "runtime/time/Tweens.h"

namespace runtime {
class FontLibrary;
class ModuleFile;
class NamedStores;
class Random;
class Scheduler;
class SoundMixer;
class Stage;
class Symbols;
}  // namespace runtime

namespace games {

/// Where the game's log lines go; without one they go nowhere.
using GameLog = std::function<void(std::string_view line)>;

class Game {
public:
    /// What the run lends the game.
    struct Setup {
        runtime::Stage& stage;
        runtime::Scheduler& scheduler;
        runtime::Random& random;
        std::shared_ptr<const runtime::FontLibrary> fonts;
        /// The symbols of the game's module.
        std::shared_ptr<runtime::Symbols> symbols;
        runtime::NamedStores& stores;
        runtime::SoundMixer& mixer;
        GameLog log;
        /// The host; none for a game run on its own. It must outlive the game.
        HostLink* host = nullptr;
        /// What the run lends of the network; none for a run without one.
        std::shared_ptr<const bridge::EntryNetwork> network;
    };

    /// `table` must outlive the game; per-game tables are static.
    Game(const GameTable& table, Setup setup);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const GameTable& table() const { return table_; }
    EventManager& bus() { return *bus_; }
    Constants constants;
    /// The progress record in use: a first start's until the game manager loads the stored one.
    GameInfo gameInfo;
    /// Whether the record in use was loaded from the store.
    bool wasSave = false;
    runtime::Timers& timers() { return timers_; }
    runtime::Tweens& tweens() { return tweens_; }
    TimeManager& ticker() { return *ticker_; }
    runtime::Random& random() { return random_; }
    const std::shared_ptr<const runtime::FontLibrary>& fonts() const { return fonts_; }
    runtime::Stage& stage() { return stage_; }
    /// The run's clock, for the effects that run on it themselves.
    runtime::Scheduler& scheduler() { return scheduler_; }
    runtime::Symbols& symbols() { return *symbols_; }
    const runtime::ModuleFile& module() const;
    /// The asset list at `path` in the game's module, checked; one that cannot be read builds nothing.
    AssetList layout(std::string_view path) const;
    SaveData& save() { return save_; }
    Sounds& sounds() { return sounds_; }
    HostLink& host() { return *host_; }
    /// The run's network, or null.
    const bridge::EntryNetwork* network() const { return network_.get(); }
    SoundManager& soundManager() { return *soundManager_; }

    runtime::Container& root() { return *root_; }
    runtime::Container& layers() { return *layers_; }
    const runtime::Ref<runtime::Container>& rootRef() const { return root_; }
    const runtime::Ref<runtime::Container>& layersRef() const { return layers_; }

    void log(std::string_view line) const;
    /// A line that tells of a failure: to the host as one, or into the log of a game run on its own.
    void logProblem(std::string_view line) const;

private:
    SoundSource moduleSounds() const;
    SoundSource moduleFiles() const;

    NoHost noHost_;
    HostLink* host_;
    const GameTable& table_;
    runtime::Stage& stage_;
    runtime::Scheduler& scheduler_;
    runtime::Random& random_;
    std::shared_ptr<const runtime::FontLibrary> fonts_;
    std::shared_ptr<runtime::Symbols> symbols_;
    GameLog log_;
    std::shared_ptr<const bridge::EntryNetwork> network_;
    SaveData save_;
    runtime::Timers timers_;
    runtime::Tweens tweens_;
    runtime::Ref<EventManager> bus_;
    runtime::Ref<TimeManager> ticker_;
    runtime::Ref<runtime::Container> root_;
    runtime::Ref<runtime::Container> layers_;
    runtime::SoundGroup soundGroup_;
    runtime::Ref<SoundManager> soundManager_;
    Sounds sounds_;
};

}  // namespace games
