/*
 * Picks a layout by number and fills its two text fields. The texts are kept from the constructor
 * until `graphicsAdded`, when the fields can be looked up.
 */
#include "games/screens/MessageBox.h"

namespace games {

MessageBox::MessageBox(ScreenSet& screens, std::string firstText, std::string secondText, bool tutorial,
                       std::uint32_t layout, bool clickable)
    : MessageTextScreen(screens, layoutOf(layout), PopupOptions{.timer = tutorial, .clickable = clickable}),
      txt1_(std::move(firstText)), txt2_(std::move(secondText))
{
}

std::string MessageBox::layoutOf(std::uint32_t layout)
{
    // A number out of range falls back to the first layout: 3 gives "MessageBox_3", 4 gives
    // "MessageBox_0".
    return "MessageBox_" + std::to_string(layout < LAYOUTS ? layout : 0);
}

void MessageBox::graphicsAdded()
{
    MessageTextScreen::graphicsAdded();
    setUpText("txt_1", txt1_);
    setUpText("txt_2", txt2_);
}

void MessageBox::setUpText(std::string_view name, const std::string& text)
{
    Text* shown = field(name);
    if (!shown) {
        return;
    }
    // A text that the caller leaves empty has no field at all.
    if (text.empty()) {
        shown->destroy();
        return;
    }
    shown->updateText(text);
}

}  // namespace games
