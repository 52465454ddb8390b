/*
 * Flips cards in two staggered passes of tweens, one to zero width and one back to full width. The
 * faces change in the callback between them, while no card has any width to show.
 */
#include "games/minigames/CardFlipper.h"

#include <memory>

#include "games/minigames/MemoryCard.h"
#include "games/minigames/SceneTweens.h"

namespace games {

void CardFlipper::stagger(const std::vector<runtime::Ref<MemoryCard>>& cards, double seconds, double step,
                          double scaleX, const std::function<void()>& last)
{
    // With no cards there is no tween to carry the callback, so it is called at once.
    if (cards.empty()) {
        last();
        return;
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        runtime::TweenOptions options;
        // With a step of 0.025, three cards start at 0, 0.025 and 0.05 seconds. Equal durations
        // make the last one finish last.
        options.delay = step * static_cast<double>(i);
        options.overwrite = runtime::Overwrite::none;
        if (i + 1 == cards.size()) {
            options.onComplete = last;
        }
        tweens_.to(*cards[i], seconds, {.scaleX = scaleX}, std::move(options));
    }
}

void CardFlipper::flip(std::vector<runtime::Ref<MemoryCard>> cards, const std::function<void(FlipState)>& done,
                       double seconds)
{
    // The callback shares the list, which keeps the cards alive until they turn.
    auto shared = std::make_shared<std::vector<runtime::Ref<MemoryCard>>>(std::move(cards));
    stagger(*shared, seconds, NARROW_STAGGER, 0, [this, shared, done, seconds] {
        int up = 0;
        int down = 0;
        for (const auto& card : *shared) {
            card->turn();
            if (const auto face = card->face()) {
                (*face == CardFace::Up ? up : down) += 1;
            }
        }
        const FlipState state = flipState(up, down);
        stagger(*shared, seconds, WIDEN_STAGGER, 1, [done, state] { done(state); });
    });
}

}  // namespace games
