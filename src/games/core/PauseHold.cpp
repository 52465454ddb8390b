/*
 * Hands a pause from one hold to another, or ends it with one `let` on a ticker that still lives.
 */
#include "games/core/PauseHold.h"

#include "games/core/TimeManager.h"

namespace games {

PauseHold& PauseHold::operator=(PauseHold&& other) noexcept
{
    if (this != &other) {
        release();
        ticker_ = std::move(other.ticker_);
        other.ticker_.reset();
    }
    return *this;
}

void PauseHold::release()
{
    if (const auto ticker = ticker_.lock()) {
        // Emptied before `let`, so a release reached from inside that call finds nothing to lift.
        ticker_.reset();
        ticker->let();
    }
    ticker_.reset();
}

}  // namespace games
