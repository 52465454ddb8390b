/*
 * Collects badge places and the row gap while the layout is being built, then `setUpMap` uses them
 * to put badges beside the scene buttons. The layout must therefore be complete before `setUpMap`
 * is called. Each badge picture is chosen by name from the mode and its state, and closed scenes
 * are hidden together with their badges where the table asks for it.
 */
#include "games/screens/Mapa.h"

#include <cmath>
#include <string>

#include "games/core/Game.h"
#include "games/screens/ModeStates.h"
#include "games/screens/ScreenSet.h"
#include "runtime/modules/Symbols.h"

namespace games {
namespace {

namespace Types {
constexpr std::string_view BADGE = "badge";
constexpr std::string_view BADGE_ROW = "badges";
}  // namespace Types

// Scenes count from 0 in code and from 1 in the layout: scene 0 is "ho1".
std::string sceneKey(std::size_t scene)
{
    return "ho" + std::to_string(scene + 1);
}

}  // namespace

const std::vector<SceneInfo>& freePlayRecords(const Game& game)
{
    const bool storyList = game.table().record.sceneList == RecordLayout::SceneList::STORY;
    return storyList ? game.gameInfo.casualSceneInfo : game.gameInfo.sceneInfo;
}

runtime::Ref<runtime::DisplayObject> Mapa::unknownType(const AssetEntry& asset, bool symbolFound)
{
    if (asset.type == Types::BADGE) {
        const std::size_t scene = runtime::xmlUnsigned(asset.node, "scene");
        const std::size_t slot = runtime::xmlUnsigned(asset.node, "slot");
        // Scene 0 is skipped, since `scene - 1` would wrap round to a huge unsigned number. The
        // null returned below means that the asset gives data and no display object.
        if (scene > 0) {
            places_[{scene - 1, slot}] = Place{{asset.pX, asset.pY}, asset.rot};
        }
        return nullptr;
    }
    if (asset.type == Types::BADGE_ROW) {
        rowGap_ = runtime::xmlNumber(asset.node, "gap");
        return nullptr;
    }
    return LayoutScreen::unknownType(asset, symbolFound);
}

void Mapa::graphicsAdded()
{
    LayoutScreen::graphicsAdded();
    if (Text* score = field("score")) {
        score->updateText(score->text() + std::to_string(game().gameInfo.getTotalScore()));
    }
}

runtime::DisplayObject* Mapa::sceneButton(std::size_t scene) const
{
    return graphic(sceneKey(scene));
}

const std::vector<runtime::Ref<runtime::DisplayObject>>& Mapa::badges(std::size_t scene) const
{
    // A shared empty list, so that a reference can be returned for a scene out of range.
    static const std::vector<runtime::Ref<runtime::DisplayObject>> none;
    return scene < badges_.size() ? badges_[scene] : none;
}

void Mapa::setUpMap()
{
    setUpMap(freePlayRecords(game()));
}

runtime::Point Mapa::rowStart(const runtime::DisplayObject& button, std::size_t count, double badgeWidth) const
{
    // Measured in the map's own coordinates, because badges are children of the map and not of the
    // button.
    const runtime::Rect box = button.bounds(this);
    // The last badge has no gap after it. Four badges of width 20 take 4 * 22 - 2 = 86; under a
    // button at x 100 and 120 wide the row starts at 100 + 17 = 117.
    const double row = static_cast<double>(count) * (badgeWidth + BADGE_GAP) - BADGE_GAP;
    return {std::floor(box.x + (box.width - row) / 2), box.y + box.height + rowGap_};
}

void Mapa::setUpMap(const std::vector<SceneInfo>& records)
{
    const ScreensTable& table = screens().table();
    const DifficultLevel level = screens().difficulty();
    const auto modes = shownModes(table.fourthMode);
    badges_.assign(records.size(), {});
    for (std::size_t scene = 0; scene < records.size(); ++scene) {
        runtime::DisplayObject* button = sceneButton(scene);
        // A record without a button in the layout keeps its empty badge list.
        if (!button) {
            continue;
        }
        const bool shown = records[scene].isEnable || !table.mapHidesClosedScenes;
        button->setVisible(shown);
        std::optional<runtime::Point> start;
        for (std::size_t slot = 0; slot < modes.size(); ++slot) {
            const ModeState state = badgeState(records, scene, modes[slot], level);
            const std::string name = "i_" + std::string(badgeWord(modes[slot])) + "_" + std::string(stateWord(state));
            auto badge = game().symbols().bitmap(name);
            // A missing picture leaves its slot empty and the others in place, so an index into
            // `badges_[scene]` is not always the slot.
            if (!badge) {
                continue;
            }
            badge->setName(name);
            if (table.badges == BadgeLayout::MAP_PLACES) {
                const auto place = places_.find({scene, slot});
                // A badge without a place in the layout is dropped before it reaches the map.
                if (place == places_.end()) {
                    continue;
                }
                badge->setPosition(place->second.point.x, place->second.point.y);
                badge->setRotation(place->second.rotation);
            } else {
                // Worked out once per scene, from the first badge found; the others follow by slot
                // number.
                if (!start) {
                    start = rowStart(*button, modes.size(), badge->width());
                }
                badge->setPosition(start->x + static_cast<double>(slot) * (badge->width() + BADGE_GAP), start->y);
            }
            badge->setVisible(shown);
            addChild(badge);
            badges_[scene].push_back(badge);
        }
    }
}

}  // namespace games
