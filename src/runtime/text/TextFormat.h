#pragma once
/// How text looks: a field's default format, and the partial styles that ranged formats lay over parts of it.

#include <cstdint>
#include <optional>
#include <string>

namespace runtime {

enum class TextAlign { Left, Center, Right };

/// A complete format. Sizes, spacing and leading are in stage units; the colour is 0xRRGGBB.
struct TextFormat {
    std::string font;  // a name of the face table; empty draws the fallback face
    double size = 12;
    std::uint32_t color = 0x000000;
    bool bold = false;
    bool italic = false;
    double letterSpacing = 0;  // added between characters
    TextAlign align = TextAlign::Left;
    double leading = 0;  // added between lines

    bool operator==(const TextFormat&) const = default;
};

/// The character attributes that a ranged format may change; what is unset keeps what lies beneath. Alignment and
/// leading belong to the whole text and come from the default format only.
struct TextStyle {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<std::uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<double> letterSpacing;

    bool operator==(const TextStyle&) const = default;
};

/// A style over the code points [begin, end) of a text. Later spans lie over earlier ones.
struct FormatSpan {
    int begin = 0;
    int end = 0;
    TextStyle style;

    bool operator==(const FormatSpan&) const = default;
};

}  // namespace runtime
