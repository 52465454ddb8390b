#pragma once
/// The opening clip that the menu controller lays over the menu when a game starts; the controller fades it away.

#include "games/screens/LayoutScreen.h"

namespace games {

class Splash : public LayoutScreen {
public:
    static constexpr std::string_view LAYOUT = "Splash";
    static constexpr std::string_view CLIP = "splash";

    /// Starts the clip playing. Made with `runtime::make`.
    explicit Splash(ScreenSet& screens) : LayoutScreen(screens, LAYOUT) {}

protected:
    void graphicsAdded() override;
};

/// Who made the game and the materials it is made of, in two columns from its layout. Its back button returns to
/// the menu.
class CreditsScene : public LayoutScreen {
public:
    static constexpr std::string_view LAYOUT = "CreditsScene";

    /// Made with `runtime::make`.
    explicit CreditsScene(ScreenSet& screens) : LayoutScreen(screens, LAYOUT) {}
};

}  // namespace games
