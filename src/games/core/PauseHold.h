#pragma once
/// One reason for a game's ticker to stand still, kept by whoever paused it: the pause screen, a pop-up, a map,
/// the menu, the host's pause. Letting go (dropping the hold, or `release`) lifts that pause only; the ticker runs
/// again once nobody holds it and its level's time is started.

#include "runtime/events/Object.h"

namespace games {

class TimeManager;

class [[nodiscard]] PauseHold {
public:
    PauseHold() = default;
    ~PauseHold() { release(); }
    PauseHold(PauseHold&& other) noexcept : ticker_(std::move(other.ticker_)) { other.ticker_.reset(); }
    PauseHold& operator=(PauseHold&& other) noexcept;
    PauseHold(const PauseHold&) = delete;
    PauseHold& operator=(const PauseHold&) = delete;

    /// Lifts this pause; releasing again does nothing.
    void release();
    bool held() const { return !ticker_.expired(); }

private:
    friend class TimeManager;
    explicit PauseHold(runtime::Weak<TimeManager> ticker) : ticker_(std::move(ticker)) {}

    runtime::Weak<TimeManager> ticker_;
};

}  // namespace games
