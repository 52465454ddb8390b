#pragma once
/// The curves that tweens and particle ageing follow: progress from 0 to 1 mapped to eased progress. Every curve
/// gives exactly 0 at 0 and 1 at 1; back and elastic overshoot in between, bounce stays within.

namespace runtime {

enum class Ease {
    linear,
    quadIn,
    quadOut,
    quadInOut,
    cubicIn,
    cubicOut,
    cubicInOut,
    quartIn,
    quartOut,
    quartInOut,
    quintIn,
    quintOut,
    quintInOut,
    sineIn,
    sineOut,
    sineInOut,
    expoIn,
    expoOut,
    expoInOut,
    circIn,
    circOut,
    circInOut,
    backIn,
    backOut,
    backInOut,
    elasticIn,
    elasticOut,
    elasticInOut,
    bounceIn,
    bounceOut,
    bounceInOut,
};

/// The ease tweens take when nobody names one.
inline constexpr Ease DEFAULT_EASE = Ease::quadOut;

/// Eased progress at `t`; `t` outside 0 to 1 is clamped.
double eased(Ease ease, double t);

}  // namespace runtime
