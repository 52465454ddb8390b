#include "games/flow/ScreenSetScreens.h"

#include <stdexcept>

namespace games {

ScreenSet& ScreenSetScreens::set(Game& game)
{
    if (!set_) {
        set_ = std::make_unique<ScreenSet>(game, table_);
    } else if (&set_->game() != &game) {
        // One load, one game: the heroine and every screen already made belong to the first.
        throw std::logic_error("a game's screens serve the game of their own load only");
    }
    return *set_;
}

}  // namespace games
