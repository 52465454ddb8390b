#pragma once
/// The settings: the music and the sound effects, each a two-picture switch (on, then off), and the way back to a
/// fresh menu. The switches act here and tell no one: the play state keeps the two flags for as long as the game
/// runs, and every start begins with both on.

#include "games/screens/LayoutScreen.h"

namespace games {

class Settings : public LayoutScreen {
public:
    static constexpr std::string_view LAYOUT = "Settings";
    /// The names of its buttons in the layout.
    static constexpr std::string_view BACK = "0";
    static constexpr std::string_view MUSIC = "1";
    static constexpr std::string_view EFFECTS = "2";
    /// The frames of a switch.
    static constexpr int ON = 1;
    static constexpr int OFF = 2;

    /// Made with `runtime::make`.
    explicit Settings(ScreenSet& screens) : LayoutScreen(screens, LAYOUT) {}

protected:
    void graphicsAdded() override;
    void btnClick(const ButtonClick& click) override;

private:
    void showSwitch(std::string_view name, bool on);
};

}  // namespace games
