#pragma once
/// The find-mode chooser that opens over the scene map when a scene is chosen: a button for each of the game's four
/// find modes, each with its badge (open, locked or done) and, where done, the points stored for it, and a button
/// back to the map. A locked mode is tinted and takes no tap. Choosing a mode sets it as the mode of the level to
/// start and reports the click; the controller closes the chooser and the map and starts the level. It takes every
/// tap while it is up, so the map beneath does not answer.
///
/// A mode's button in the layout may give "badgeX" and "badgeY": where its badge stands from the button's origin.

#include <cstddef>
#include <optional>
#include <string_view>

#include "games/core/HoType.h"
#include "games/screens/LayoutScreen.h"

namespace games {

class ModeSelectScreen : public LayoutScreen {
public:
    static constexpr std::string_view LAYOUT = "ModeSelectScreen";
    static constexpr std::string_view RETURN_TO_MAP = "ReturnToMap";
    /// Where a badge stands from its button's origin when the layout does not say.
    static constexpr runtime::Point BADGE_OFFSET{0, -60};
    /// A locked mode's button is darkened most of the way to a flat grey, its name still legible.
    static constexpr std::uint32_t LOCKED_COLOUR = 0x606060;
    static constexpr double LOCKED_STRENGTH = 0.7;

    /// The chooser of scene `scene` (from 0) of the free-play map. Made with `runtime::make`.
    ModeSelectScreen(ScreenSet& screens, std::size_t scene);

    /// The mode that each button chooses.
    static std::optional<HoType> modeOf(std::string_view button);

protected:
    void graphicsAdded() override;
    void btnClick(const ButtonClick& click) override;

private:
    void setUpMode(std::string_view buttonName, HoType mode);

    std::size_t scene_;
};

}  // namespace games
