/*
 * Gathers the level buttons while the layout is built, and dresses them with stars, number and
 * lock once the map is on the stage. Waiting until then lets the buttons show the record as it
 * stands at that moment. The `setUp_` flag keeps a second arrival on the stage from adding stars
 * and numbers again.
 */
#include "games/screens/MapaQuest.h"

#include <string>

#include "games/core/Game.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/modules/Symbols.h"

namespace games {
namespace {

/// The middle star stands higher than the two beside it.
constexpr double SIDE_STAR_DROP = 5;
constexpr double FIRST_STAR_X = 3;

const Text::Style NUMBER_STYLE{.font = "BelweLtBt", .size = 35, .color = 0xFFFFFF, .bold = true};

}  // namespace

void MapaQuest::created()
{
    LayoutScreen::created();
    on(runtime::DisplayEvents::ADDED_TO_STAGE, this, &MapaQuest::setUpButtons);
    // If the map is already on the stage, the event has passed, so the set-up runs at once.
    if (onStage()) {
        setUpButtons();
    }
}

runtime::Ref<Button> MapaQuest::prepareMainBtn(const AssetEntry& asset)
{
    runtime::Ref<Button> button = LayoutScreen::prepareMainBtn(asset);
    if (asset.name == OPEN && asset.sceneNum) {
        // Buttons may come in any order: number 7 in a list of 3 grows it to 8, and numbers with
        // no button stay null, which the other methods check for.
        if (levels_.size() <= *asset.sceneNum) {
            levels_.resize(*asset.sceneNum + 1);
        }
        levels_[*asset.sceneNum] = button;
    }
    return button;
}

Button* MapaQuest::levelButton(std::size_t level) const
{
    return level < levels_.size() ? levels_[level].get() : nullptr;
}

void MapaQuest::setUpButtons()
{
    if (setUp_) {
        return;
    }
    setUp_ = true;
    for (std::size_t level = 0; level < levels_.size(); ++level) {
        if (levels_[level]) {
            setUpButton(*levels_[level], level);
        }
    }
}

void MapaQuest::setUpButton(Button& button, std::size_t level)
{
    const auto& records = game().gameInfo.sceneInfo;
    // A level beyond the record's list has no stars and, unless it is the first, is closed.
    const SceneInfo* record = level < records.size() ? &records[level] : nullptr;
    const std::uint32_t stars = record ? record->starsNum : 0;
    for (std::uint32_t star = 0; star < stars; ++star) {
        auto picture = game().symbols().bitmap(STAR);
        if (!picture) {
            break;
        }
        const double width = picture->width();
        // With a star 20 wide, three stars stand at (3, 5), (20, 0) and (40, 5).
        picture->setPosition(star == 0 ? FIRST_STAR_X : width * star, star == 1 ? 0 : SIDE_STAR_DROP);
        button.addChild(picture);
    }
    // The first level is always open, whatever its record says.
    const bool open = level == 0 || (record && record->isEnable);
    if (!open) {
        button.setMouseEnabled(false);
        button.setMouseChildren(false);
        if (runtime::Bitmap* face = button.texture()) {
            face->setPicture(game().symbols().picture(CLOSED));
        }
    }
    // Measured after a closed level has changed its picture, and on the picture alone, so the
    // stars do not shift the number. In a box 60 high, a number 40 high starts 10 below the top.
    const runtime::Rect box = button.texture() ? button.texture()->bounds(&button) : runtime::Rect{};
    Text::Style style = NUMBER_STYLE;
    style.width = box.width;
    Text& number = button.addText(std::to_string(level + 1), "number", style);
    number.setPosition(box.x, box.y + (box.height - number.height()) / 2);
    if (!open) {
        // The label must not make a closed level take taps again.
        button.setMouseEnabled(false);
        button.setMouseChildren(false);
    }
}

}  // namespace games
