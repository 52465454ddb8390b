#pragma once
/// What one load of a game holds: its table, bus, tunables and play state, timers and tweens, ticker, random
/// source and fonts, and the two containers it shows: the root, to which every screen, pop-up and scene is added,
/// and above it the layers that screens lay over everything. The game's entry makes one at each load and hands it
/// to everything it builds, so every load starts fresh and two games can run in one process. Everything made for
/// the game lives at most as long as it: unloading drops the game, and with it every timer, tween and listener.

#include <functional>
#include <memory>
#include <string_view>

#include "games/core/Constants.h"
#include "games/core/EventManager.h"
#include "games/core/GameTable.h"
#include "games/core/TimeManager.h"
#include "runtime/display/Container.h"
#include "runtime/time/Timers.h"
#include "runtime/time/Tweens.h"

namespace runtime {
class FontLibrary;
class Random;
class Scheduler;
class Stage;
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
        GameLog log;
    };

    /// `table` must outlive the game; per-game tables are static.
    Game(const GameTable& table, Setup setup);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const GameTable& table() const { return table_; }
    EventManager& bus() { return *bus_; }
    Constants constants;
    runtime::Timers& timers() { return timers_; }
    runtime::Tweens& tweens() { return tweens_; }
    TimeManager& ticker() { return *ticker_; }
    runtime::Random& random() { return random_; }
    const std::shared_ptr<const runtime::FontLibrary>& fonts() const { return fonts_; }
    runtime::Stage& stage() { return stage_; }

    runtime::Container& root() { return *root_; }
    runtime::Container& layers() { return *layers_; }
    const runtime::Ref<runtime::Container>& rootRef() const { return root_; }
    const runtime::Ref<runtime::Container>& layersRef() const { return layers_; }

    void log(std::string_view line) const;

private:
    const GameTable& table_;
    runtime::Stage& stage_;
    runtime::Random& random_;
    std::shared_ptr<const runtime::FontLibrary> fonts_;
    GameLog log_;
    runtime::Timers timers_;
    runtime::Tweens tweens_;
    runtime::Ref<EventManager> bus_;
    runtime::Ref<TimeManager> ticker_;
    runtime::Ref<runtime::Container> root_;
    runtime::Ref<runtime::Container> layers_;
};

}  // namespace games
