#pragma once
/// How one game's widgets look and answer: the faces its texts may ask for and the fonts its labels default to,
/// the shadow of its list-built button labels and its countdown, and whether its buttons answer one click only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/render/Filter.h"

namespace games {

/// A black shadow cast down to the right, blurred alike both ways, as the games' labels and countdowns wear it.
inline runtime::DropShadowFilter labelShadow(double distance, double blur, double strength)
{
    runtime::DropShadowFilter shadow;
    shadow.distance = distance;
    shadow.angle = 45;
    shadow.blurX = blur;
    shadow.blurY = blur;
    shadow.strength = strength;
    return shadow;
}

/// The countdown text of a hidden-object panel.
struct CountdownStyle {
    std::string font = "_TimesBd";
    double size = 22;
    std::uint32_t color = 0xFFFFFF;
    std::optional<runtime::DropShadowFilter> shadow;
};

struct WidgetStyle {
    /// The font names that the game's texts may ask for.
    std::vector<std::string_view> fonts;
    /// A button answers its first click only, and eases back to its own size after it.
    bool buttonsAnswerOnce = false;
    /// The font of a label added without one.
    std::string labelFont = "BelweLt";
    /// The font of a `TextButton`'s label.
    std::string textButtonFont = "_Call421";
    /// The shadow under the labels of buttons that layouts build.
    std::optional<runtime::DropShadowFilter> layoutLabelShadow;
    /// Whether a layout's button centres its picture on its origin when the layout does not say.
    bool layoutButtonsCentred = true;
    /// Whether a screen hears the clicks of its layout's buttons too, before the buttons report them.
    bool screenHearsLayoutButtons = false;
    CountdownStyle countdown;
};

}  // namespace games
