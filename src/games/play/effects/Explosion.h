#pragma once
/// Small coloured squares flying out from a point: how a bonus gem bursts at the score. One shape draws every
/// spark, so a burst of a hundred is one object on stage. It runs from the moment it is made, posts
/// "explosionFinished" when its last spark has gone, and stops when it leaves the stage (posting nothing).

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/display/Shape.h"
#include "runtime/time/Random.h"
#include "runtime/time/Timers.h"

namespace games {

/// How a game's sparks look and end.
struct SparkStyle {
    std::vector<std::uint32_t> colours;
    /// Ticks after which every spark goes at once, at full opacity until then; none: each fades away at its own
    /// pace, starting from a random opacity.
    std::optional<int> lifeTicks;
};

/// Warm sparks that burn at full strength and all go out together.
const SparkStyle& emberSparks();
/// Warm sparks that each fade away.
const SparkStyle& fadingSparks();

class Explosion : public runtime::Shape {
public:
    static constexpr int DEFAULT_COUNT = 100;
    static constexpr double DEFAULT_FADE = 0.01;

    Explosion(runtime::Timers& timers, runtime::Random& random, const SparkStyle& style, int count = DEFAULT_COUNT,
              double fade = DEFAULT_FADE);

    int sparksLeft() const { return static_cast<int>(sparks_.size()); }
    /// Stops at once and lets every spark go.
    void destroy();

protected:
    void created() override;

private:
    struct Spark {
        double x = 0;
        double y = 0;
        double vx = 0;
        double vy = 0;
        double turn = 0;  // radians
        std::uint32_t colour = 0;
        double alpha = 1;
        double fade = 0;
    };

    void step();
    void draw();
    void onLeftStage();

    runtime::Timers& timers_;
    const SparkStyle& style_;
    std::vector<Spark> sparks_;
    int ticks_ = 0;
    runtime::TimerHandle ticking_;
};

}  // namespace games
