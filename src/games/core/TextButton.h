#pragma once
/// A centred button with one label in the game's button font, laid over its picture. The label is not one of
/// the button's named labels.

#include <cstdint>
#include <string_view>

#include "games/core/Button.h"

namespace games {

class TextButton : public Button {
public:
    struct Label {
        runtime::Point position;
        double size = 12;
        std::uint32_t color = 0xFFFFFF;
        runtime::TextAlign align = runtime::TextAlign::Center;
    };

    TextButton(Game& game, std::string_view text, Label label, const runtime::Ref<runtime::Picture>& picture = nullptr);

    Text& label() const { return *label_; }

private:
    runtime::Ref<Text> label_;
};

}  // namespace games
