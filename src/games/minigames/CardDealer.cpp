/*
 * Keeps a table of homes and starts the glides that move cards to them or to the gathering point.
 * `layOut` must run before `deal` or `home`, since both index the table unchecked.
 */
#include "games/minigames/CardDealer.h"

#include "games/minigames/MemoryCard.h"
#include "games/minigames/SceneTweens.h"

namespace games {

// Replaces earlier homes. Each point depends on the size of its card, and `rotations` needs an
// entry for every card.
void CardDealer::layOut(const MemoryHomes& grid, const std::vector<runtime::Ref<MemoryCard>>& cards,
                        const std::vector<double>& rotations)
{
    homes_.clear();
    for (std::size_t k = 0; k < cards.size(); ++k) {
        homes_.push_back({grid.home(static_cast<int>(k), cards[k]->size()), rotations[k]});
    }
}

void CardDealer::deal(const std::vector<runtime::Ref<MemoryCard>>& cards, const std::vector<int>& order,
                      const std::function<void()>& dealt)
{
    for (std::size_t k = 0; k < cards.size(); ++k) {
        MemoryCard& card = *cards[k];
        // With order {2, 0, 1}, card 0 glides to home 2 and card 1 to home 0.
        const Home& home = homes_[order[k]];
        // A dealt card takes the turn of the home it lands on, not of its own entry.
        card.setRotation(home.rotation);
        runtime::TweenOptions glide;
        glide.overwrite = runtime::Overwrite::all;
        // All glides start together and last equally long, so one completion stands for all.
        if (k + 1 == cards.size()) {
            glide.onComplete = dealt;
        }
        tweens_.to(card, GLIDE_SECONDS, {.x = home.at.x, .y = home.at.y}, std::move(glide));
    }
}

void CardDealer::gather(const std::vector<runtime::Ref<MemoryCard>>& cards)
{
    for (const auto& card : cards) {
        tweens_.to(*card, GLIDE_SECONDS, {.x = GATHER_AT.x, .y = GATHER_AT.y}, {.overwrite = runtime::Overwrite::all});
    }
}

}  // namespace games
