#pragma once
/// Briarstone's full-screen pop-up for one further product: its picture and a "Menu" button. Like every
/// Briarstone pop-up it centres itself and closes on any button click posted on the game's bus.

#include "games/screens/MessageTextScreen.h"

namespace games {

class Quillmere_Advert : public MessageTextScreen {
public:
    static constexpr std::string_view LAYOUT = "Quillmere_Advert";

    /// Made with `runtime::make`.
    explicit Quillmere_Advert(ScreenSet& screens, bool timer = false, bool clickable = false)
        : MessageTextScreen(screens, LAYOUT, PopupOptions{.timer = timer, .clickable = clickable})
    {
    }
};

}  // namespace games
