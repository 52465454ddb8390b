/*
 * Fills a list of sparks in the constructor, then moves, thins out and redraws the whole list on
 * every timer tick. The style chooses the ending: a shared tick limit, or a separate fade for each
 * spark. When the list runs empty the timer stops and the finish event is posted.
 */
#include "games/play/effects/Explosion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "games/play/effects/EffectEvents.h"

namespace games {

namespace {

constexpr double TICK_MS = 16;
constexpr double SPEED = 5;
constexpr double SIZE = 2;
constexpr double LEAST_ALPHA = 0.5;
constexpr double LEAST_FADE = 0.02;
constexpr int LEAST_TURN = -180;
constexpr int MOST_TURN = 179;
constexpr int EMBER_LIFE_TICKS = 20;

}  // namespace

const SparkStyle& emberSparks()
{
    // The style is static because Explosion keeps only a reference to it; a temporary style would
    // leave that reference dangling.
    static const SparkStyle style{{0xFFFF64, 0xFF6600, 0xFF9900, 0xFFCC00, 0xFF0000}, EMBER_LIFE_TICKS};
    return style;
}

const SparkStyle& fadingSparks()
{
    static const SparkStyle style{{0xFF6600, 0xFF9900, 0xFFCC00, 0xFF0000}, std::nullopt};
    return style;
}

Explosion::Explosion(runtime::Timers& timers, runtime::Random& random, const SparkStyle& style, int count, double fade)
    : timers_(timers), style_(style)
{
    const int colours = static_cast<int>(style.colours.size());
    // A count of zero or an empty palette gives no sparks. created then starts no timer, so
    // FINISHED is not posted.
    for (int i = 0; i < count && colours > 0; ++i) {
        Spark spark;
        spark.colour = style.colours[static_cast<std::size_t>(random.between(0, colours - 1))];
        spark.turn = random.between(LEAST_TURN, MOST_TURN) * std::numbers::pi / 180;
        // Taking off half of SPEED centres the range on zero: a draw of 0.5 stands still, and 0.1
        // gives 0.5 - 2.5 = -2 units a tick.
        spark.vx = random.next() * SPEED - SPEED / 2;
        spark.vy = random.next() * SPEED - SPEED / 2;
        if (!style.lifeTicks) {
            // Alpha may start above 1, and draw caps it, which delays the visible fade. From 1.3
            // with a fade of 0.025, the spark looks solid for 12 ticks and is gone after 52.
            spark.alpha = LEAST_ALPHA + random.next();
            spark.fade = random.next() * fade + LEAST_FADE;
        }
        sparks_.push_back(spark);
    }
}

void Explosion::created()
{
    on(runtime::DisplayEvents::REMOVED_FROM_STAGE, this, &Explosion::onLeftStage);
    draw();
    if (!sparks_.empty()) {
        ticking_ = timers_.every(TICK_MS, [this] { step(); });
    }
}

void Explosion::step()
{
    ++ticks_;
    for (Spark& spark : sparks_) {
        spark.alpha -= spark.fade;
        spark.x += spark.vx;
        spark.y += spark.vy;
    }
    // Sparks with a tick limit keep alpha 1 and fade 0, so only this test ends them: 20 ticks of
    // 16 ms, about 320 ms.
    if (style_.lifeTicks && ticks_ >= *style_.lifeTicks) {
        sparks_.clear();
    }
    std::erase_if(sparks_, [](const Spark& spark) { return spark.alpha <= 0; });
    draw();
    if (sparks_.empty()) {
        ticking_.cancel();
        post(EffectEvents::FINISHED);
    }
}

void Explosion::draw()
{
    runtime::Graphics& pen = graphics();
    pen.clear();
    for (const Spark& spark : sparks_) {
        // The square from (-2, -2) to (0, 0) of the spark, turned about the spark's own origin.
        const double c = std::cos(spark.turn);
        const double s = std::sin(spark.turn);
        // For a quarter turn c is 0 and s is 1, so corner(-2, 0) lands at (spark.x, spark.y - 2).
        const auto corner = [&](double x, double y) {
            return runtime::Point{spark.x + x * c - y * s, spark.y + x * s + y * c};
        };
        const runtime::Point corners[] = {corner(-SIZE, -SIZE), corner(0, -SIZE), corner(0, 0), corner(-SIZE, 0)};
        pen.beginFill(spark.colour, std::min(spark.alpha, 1.0));
        pen.moveTo(corners[0].x, corners[0].y);
        for (const runtime::Point& p : corners) {
            pen.lineTo(p.x, p.y);
        }
        pen.endFill();
    }
}

void Explosion::destroy()
{
    ticking_.cancel();
    sparks_.clear();
    graphics().clear();
    removeFromParent();
}

// The sparks stay in the list, but only created starts the timer, so adding the shape again does
// not resume the burst.
void Explosion::onLeftStage()
{
    ticking_.cancel();
}

}  // namespace games
