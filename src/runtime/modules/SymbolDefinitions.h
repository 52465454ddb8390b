#pragma once
/// What a module's symbols are, as read from its pictures and symbol files: plain values that the builders turn
/// into display objects and that tests can inspect without a stage. Positions and sizes are in stage units.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/render/Geometry.h"

namespace runtime {

/// Another symbol put down by its origin.
struct Placement {
    std::string symbol;
    /// Empty when unnamed. In a clip, a named placement that the previous frame has too is the same object.
    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    /// In a clip: glides from the previous frame's placement of the same name over that frame's hold.
    bool tween = false;
};

struct RectShape {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double radius = 0;
    std::uint32_t color = 0x000000;
    double alpha = 1;
};

struct TextShape {
    enum class Align { Left, Center, Right };

    std::string name;
    double x = 0;
    double y = 0;
    /// The text wraps at this width; without one it stays on one line and sizes itself.
    std::optional<double> width;
    std::string font;
    double size = 12;
    std::uint32_t color = 0x000000;
    Align align = Align::Left;
    bool bold = false;
    bool italic = false;
    /// The colour of a drop shadow, when there is one.
    std::optional<std::uint32_t> shadow;
    /// Editable by the player.
    bool input = false;
    std::string text;
};

using SymbolPart = std::variant<Placement, RectShape, TextShape>;
/// Parts in drawing order, the first lowest.
using SymbolParts = std::vector<SymbolPart>;

/// Where a picture's origin lies, from its top-left corner.
struct PictureOrigin {
    enum class Kind { TopLeft, Center, Point };

    Kind kind = Kind::TopLeft;
    /// For `Point`, in stage units.
    Point point;

    /// The origin of a picture of `size` stage units.
    Point resolve(Size size) const
    {
        switch (kind) {
        case Kind::Center:
            return {size.width / 2, size.height / 2};
        case Kind::Point:
            return point;
        case Kind::TopLeft:
            break;
        }
        return {};
    }
};

struct PictureSymbol {
    std::string name;
    /// The picture file in the module.
    std::string path;
    /// Picture pixels to a stage unit: 2, or 1 for a file named NAME@1x.
    int density = 2;
    PictureOrigin origin;
};

struct SpriteSymbol {
    std::string name;
    SymbolParts parts;
};

struct ClipFrame {
    /// Empty when the frame has no label.
    std::string label;
    /// How many frames of the clip's rate this one stands for; at least 1.
    int hold = 1;
    SymbolParts parts;
};

struct ClipSymbol {
    std::string name;
    /// Frames a second; the module's rate when absent.
    std::optional<double> frameRate;
    std::vector<ClipFrame> frames;

    /// The clip's length in frames of its rate, holds included.
    int length() const
    {
        int total = 0;
        for (const ClipFrame& frame : frames) {
            total += frame.hold;
        }
        return total;
    }
};

/// A button with its states. A state that its file leaves out is a copy of `up`.
struct ButtonSymbol {
    std::string name;
    SymbolParts up;
    SymbolParts over;
    SymbolParts down;
    SymbolParts hit;
};

using Symbol = std::variant<PictureSymbol, SpriteSymbol, ClipSymbol, ButtonSymbol>;

}  // namespace runtime
