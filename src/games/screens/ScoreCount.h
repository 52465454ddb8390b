#pragma once
/// The count of a level summary as plain numbers: first the time left runs down into the level score, a step at a
/// time; then the level score runs into the total, which ends exactly where the game's score stands. The total
/// count runs the other way when the level score is below zero (hints cost points), and still ends at its mark.

namespace games {

class ScoreCount {
public:
    struct Steps {
        /// Units of time taken off in each time step, and points each unit is worth.
        int timeUnits = 1;
        int pointsPerUnit = 1;
        /// Points moved from the level score into the total in each total step.
        int total = 1;
    };

    /// `mark` is where the total ends: the level score and the time's points are already in it.
    ScoreCount(int levelScore, int time, int mark, Steps steps);

    int score() const { return score_; }
    int time() const { return time_; }
    int total() const { return total_; }
    int mark() const { return mark_; }
    bool totalLeft() const { return score_ != 0; }

    /// The game's score has moved by `points` (the shop spends it): the total and its mark move with it.
    void moveBy(int points)
    {
        total_ += points;
        mark_ += points;
    }

    /// One step of the time count; false when there is no time left to count.
    bool stepTime();
    /// One step of the total count; false when it has ended.
    bool stepTotal();

private:
    int score_;
    int time_;
    int total_;
    int mark_;
    Steps steps_;
};

}  // namespace games
