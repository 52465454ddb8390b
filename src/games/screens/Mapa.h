#pragma once
/// The scene map of a game's free play: one button per scene ("ho1", "ho2", ...) and beside each a row of badges,
/// one for each of the game's four find modes, green where the mode is done, red where it is open, gray where it is
/// locked. Where the game's table says so, closed scenes are not shown, and the map shows the total score in its
/// "score" field after the field's own text. It reads the record and never writes it.
///
/// Badges stand in a row under their scene's button, or, where the table says so, at the places that the layout's
/// "badge" assets give: one for each scene ("scene", from 1) and mode ("slot", 0 to 3), turned by its "rot".

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "games/core/SceneInfo.h"
#include "games/screens/LayoutScreen.h"

namespace games {

class Mapa : public LayoutScreen {
public:
    static constexpr std::string_view LAYOUT = "Mapa";
    /// Room between the badges of a row.
    static constexpr double BADGE_GAP = 2;

    /// Made with `runtime::make`.
    explicit Mapa(ScreenSet& screens) : LayoutScreen(screens, LAYOUT) {}

    /// Adds the badges and hides the closed scenes, from the record's scene list of free play.
    void setUpMap();
    void setUpMap(const std::vector<SceneInfo>& records);

    /// The button of scene `scene` (from 0), or null.
    runtime::DisplayObject* sceneButton(std::size_t scene) const;
    /// The badges of scene `scene`, in the order of the modes.
    const std::vector<runtime::Ref<runtime::DisplayObject>>& badges(std::size_t scene) const;

protected:
    runtime::Ref<runtime::DisplayObject> unknownType(const AssetEntry& asset, bool symbolFound) override;
    void graphicsAdded() override;

private:
    struct Place {
        runtime::Point point;
        double rotation = 0;
    };

    runtime::Point rowStart(const runtime::DisplayObject& button, std::size_t count, double badgeWidth) const;

    /// By scene and slot.
    std::map<std::pair<std::size_t, std::size_t>, Place> places_;
    double rowGap_ = 0;
    std::vector<std::vector<runtime::Ref<runtime::DisplayObject>>> badges_;
};

/// The scene list that free play records: the casual map's where the scene list is the story's.
const std::vector<SceneInfo>& freePlayRecords(const Game& game);

}  // namespace games
