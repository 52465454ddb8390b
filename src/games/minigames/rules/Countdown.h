#pragma once
/// The seconds of a time bar: it counts down once a tick and ends once, at zero. Seconds can be added (a bonus) or
/// set (a skip) while it runs; once it has ended it stays ended.

namespace games {

class Countdown {
public:
    explicit Countdown(int full) : full_(full), left_(full) {}

    int full() const { return full_; }
    int left() const { return left_; }
    bool ended() const { return ended_; }
    /// The share of the bar to fill on this tick: the seconds left before the tick, out of the full time. Seconds
    /// added above the full time make it wider than its frame.
    double shareBeforeTick() const { return full_ > 0 ? static_cast<double>(left_) / full_ : 0; }

    void setLeft(int seconds)
    {
        if (!ended_) {
            left_ = seconds;
        }
    }
    void add(int seconds) { setLeft(left_ + seconds); }

    /// One second; answers true on the tick that ends it, and only then.
    bool tick()
    {
        if (ended_) {
            return false;
        }
        --left_;
        ended_ = left_ <= 0;
        return ended_;
    }

private:
    int full_;
    int left_;
    bool ended_ = false;
};

}  // namespace games
