#pragma once
/// The text field behind every text of the games: one format, drawn only in the package's faces, fitting its text
/// about its horizontal centre or wrapping at a fixed width. It takes no pointer input, so it never hides a button.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/render/Filter.h"
#include "runtime/text/TextField.h"

namespace games {

class Text : public runtime::TextField {
public:
    struct Style {
        std::string font;
        double size = 12;
        /// 0 or 1 fits the field to its text (line breaks still start new lines); more wraps it at that width.
        double width = 1;
        std::uint32_t color = 0x000000;
        runtime::TextAlign align = runtime::TextAlign::Center;
        bool bold = false;
        bool italic = false;
        runtime::FilterList filters;
    };

    Text(std::shared_ptr<const runtime::FontLibrary> fonts, std::string_view text, Style style);

    /// Shows another text in the same format. A fitting field grows or shrinks by as much on both sides.
    void updateText(std::string_view text) { setText(text); }
    /// Detaches the field from its container.
    void destroy() { removeFromParent(); }
};

/// The alignment that a layout writes as "center", "left" or "right"; anything else centres.
runtime::TextAlign alignFrom(std::string_view word);

}  // namespace games
