#pragma once
/// The turning arrow or cross on a special gem. It turns by 45 degrees every second of real time from the moment
/// it appears, whether or not the game is paused, and stops turning when it is destroyed.

#include "games/minigames/rules/Special.h"
#include "runtime/display/Container.h"
#include "runtime/time/TimerHandle.h"

namespace games {

class Game;

class SpecialOverlay : public runtime::Container {
public:
    /// An overlay of `kind` that appeared at `since` (seconds on the game's clock). Made with `runtime::make`.
    SpecialOverlay(Game& game, SpecialKind kind, double since);

    SpecialKind kind() const { return kind_; }
    void destroy();

protected:
    void created() override;

private:
    void turn();

    Game& game_;
    SpecialKind kind_;
    double since_;
    runtime::TimerHandle turning_;
};

}  // namespace games
