#pragma once
/// One stone of the match-three board as drawn: its picture centred on its origin, its special overlay, and the
/// ways it moves: a swap's slide, a fall with a bounce, and its removal, a fade that grows as it goes (in Ashgrove
/// with a burst of sparks in its cell).

#include <cstdint>
#include <functional>

#include "games/minigames/rules/GemBoard.h"
#include "runtime/display/Sprite.h"

namespace games {

class Game;
class SceneTweens;
class Explosion;
class SpecialOverlay;

class GemView : public runtime::Sprite {
public:
    /// Made with `runtime::make`, showing the picture of its type.
    GemView(Game& game, SceneTweens& tweens, const Gem& gem, const std::string& picture, bool burst = false);

    std::uint32_t id() const { return id_; }
    /// Shows the overlay of `kind`, replacing any it had; `SpecialKind::None` shows none.
    void showSpecial(SpecialKind kind, double since);
    bool special() const { return overlay_ != nullptr; }

    /// Slides by `offset` from its cell over `seconds`, then calls `done`.
    void slide(runtime::Point offset, double seconds, std::function<void()> done);
    /// Falls from `fromY` (above its cell) down into it, then calls `landed`.
    void fall(double fromY, std::function<void()> landed);
    /// Fades away growing, then leaves its cell.
    void remove();
    /// Ends at once, wherever it is.
    void destroy();

private:
    Game& game_;
    SceneTweens& tweens_;
    std::uint32_t id_;
    bool burst_;
    runtime::Ref<SpecialOverlay> overlay_;
    runtime::Ref<Explosion> sparks_;
};

}  // namespace games
