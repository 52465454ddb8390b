#pragma once
/// Turns a set of memory cards over together: each narrows to an edge, the next a little after the one before; when
/// the last is edge-on, all turn; then each widens again, and the flipper tells which face the cards now show,
/// counting only the cards that still exist. One board has one flipper and one flip at a time.

#include <functional>
#include <vector>

#include "games/minigames/rules/MemoryRound.h"
#include "runtime/display/DisplayObject.h"

namespace games {

class MemoryCard;
class SceneTweens;

class CardFlipper {
public:
    static constexpr double DEFAULT_SECONDS = 0.6;
    static constexpr double NARROW_STAGGER = 0.025;
    static constexpr double WIDEN_STAGGER = 0.02;

    explicit CardFlipper(SceneTweens& tweens) : tweens_(tweens) {}

    void flip(std::vector<runtime::Ref<MemoryCard>> cards, const std::function<void(FlipState)>& done,
              double seconds = DEFAULT_SECONDS);

private:
    /// Tweens every card to `scaleX` wide, each `step` after the one before, and calls `last` once all have ended.
    void stagger(const std::vector<runtime::Ref<MemoryCard>>& cards, double seconds, double step, double scaleX,
                 const std::function<void()>& last);

    SceneTweens& tweens_;
};

}  // namespace games
