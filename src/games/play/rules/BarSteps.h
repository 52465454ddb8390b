#pragma once
/// The count behind a time bar: a value that falls by one every few ticks of the one-second ticker, from its
/// start to its end, and then stops. A slot's score is one: 9 when its entry comes in, one less every second
/// tick, never below 3.

namespace games {

class BarSteps {
public:
    /// `every` ticks make one step (at least 1).
    BarSteps(int start, int end, int every);

    /// One tick; answers whether the value stepped.
    bool tick();

    int value() const { return value_; }
    int start() const { return start_; }
    /// Steps taken so far.
    int steps() const { return start_ - value_; }
    /// The bar's length as a share of the full one.
    double fill() const { return start_ == 0 ? 0 : static_cast<double>(value_) / start_; }
    /// Whether it has reached its end and hears no more ticks.
    bool done() const { return done_; }

private:
    int start_;
    int end_;
    int every_;
    int value_;
    int ticks_ = 1;  // the tick about to come, counted from 1, so a bar of every 1 steps at the first
    bool done_ = false;
};

/// A slot's score, as its bar counts it.
inline constexpr int SLOT_SCORE_START = 9;
inline constexpr int SLOT_SCORE_END = 3;
inline constexpr int SLOT_SCORE_EVERY = 2;

inline BarSteps slotScoreSteps()
{
    return BarSteps(SLOT_SCORE_START, SLOT_SCORE_END, SLOT_SCORE_EVERY);
}

}  // namespace games
