#pragma once
/// The message box of a game that writes its messages into one frame with the heroine: a page of the caller's own
/// two texts (layout 0), the zoom and gems tutorial (1), the drag tutorial (2), or the win window of the endless
/// mode with its two buttons (3). Any click of the game's bus closes it; as a tutorial it holds the countdown.

#include <string>
#include <string_view>

#include "games/screens/MessageTextScreen.h"

namespace games {

class MessageBox : public MessageTextScreen {
public:
    static constexpr std::uint32_t LAYOUTS = 4;
    /// The layouts of the tutorials and of the win window.
    static constexpr std::uint32_t ZOOM_LAYOUT = 1;
    static constexpr std::uint32_t DRAG_LAYOUT = 2;
    static constexpr std::uint32_t WIN_LAYOUT = 3;

    /// Made with `runtime::make`.
    MessageBox(ScreenSet& screens, std::string firstText = "", std::string secondText = "", bool tutorial = false,
               std::uint32_t layout = 0, bool clickable = true);

    static std::string layoutOf(std::uint32_t layout);

protected:
    void graphicsAdded() override;

private:
    void setUpText(std::string_view name, const std::string& text);

    std::string txt1_;
    std::string txt2_;
};

}  // namespace games
