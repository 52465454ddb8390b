#pragma once
/// Lays a memory board's cards on their homes: the grid of homes (each with the rotation its layout gives), a deal
/// that sends every card to a home drawn at random among those left, found cards included, and the gathering in
/// the middle of the screen that comes before a new deal.

#include <functional>
#include <vector>

#include "games/minigames/rules/MemoryHomes.h"
#include "runtime/display/DisplayObject.h"

namespace runtime {
class Random;
}  // namespace runtime

namespace games {

class MemoryCard;
class SceneTweens;

class CardDealer {
public:
    static constexpr double GLIDE_SECONDS = 0.7;
    /// Where the cards gather before a new deal.
    static constexpr runtime::Point GATHER_AT{512, 300};

    explicit CardDealer(SceneTweens& tweens) : tweens_(tweens) {}

    /// The homes of `cards` in `grid`, home k turned by `rotations[k]`.
    void layOut(const MemoryHomes& grid, const std::vector<runtime::Ref<MemoryCard>>& cards,
                const std::vector<double>& rotations);
    runtime::Point home(std::size_t k) const { return homes_[k].at; }

    /// Deals `cards` by `order` (card k to home `order[k]`), then calls `dealt` once the last card has arrived.
    void deal(const std::vector<runtime::Ref<MemoryCard>>& cards, const std::vector<int>& order,
              const std::function<void()>& dealt);
    void gather(const std::vector<runtime::Ref<MemoryCard>>& cards);

private:
    struct Home {
        runtime::Point at;
        double rotation = 0;
    };

    SceneTweens& tweens_;
    std::vector<Home> homes_;
};

}  // namespace games
