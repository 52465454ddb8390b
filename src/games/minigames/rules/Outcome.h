#pragma once
/// How a mini-game level ended. A level has one outcome and the first stands: once it is won it cannot time out,
/// once it has timed out it cannot be won, and a skip after either does nothing.

namespace games {

enum class Outcome { Playing, Won, Skipped, TimedOut };

/// The seconds left that a skipped level finishes with, which earns it one star.
inline constexpr int SKIPPED_SECONDS_LEFT = 10;

class OutcomeLatch {
public:
    /// Settles the level on `outcome` when it is still playing; answers whether it did.
    bool settle(Outcome outcome)
    {
        if (outcome_ != Outcome::Playing || outcome == Outcome::Playing) {
            return false;
        }
        outcome_ = outcome;
        return true;
    }

    Outcome value() const { return outcome_; }
    bool playing() const { return outcome_ == Outcome::Playing; }
    /// Won or skipped: the level goes on to its finish.
    bool finishing() const { return outcome_ == Outcome::Won || outcome_ == Outcome::Skipped; }

private:
    Outcome outcome_ = Outcome::Playing;
};

}  // namespace games
