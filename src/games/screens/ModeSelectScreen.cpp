/*
 * Sets up the buttons of the mode chooser and turns a click on one into the mode of the level to
 * start. Once the layout's graphics are in, the modes the game shows are matched to their buttons
 * by name, and the free-play records decide each one's lock, badges and points. A click goes the
 * other way, from button name to mode, through the same table, and is then reported.
 */
#include "games/screens/ModeSelectScreen.h"

#include <string>

#include "games/core/Game.h"
#include "games/core/SymbolArt.h"
#include "games/screens/Mapa.h"
#include "games/screens/ModeStates.h"
#include "games/screens/OffLook.h"
#include "games/screens/ScreenSet.h"
#include "runtime/modules/Symbols.h"

namespace games {
namespace {

struct ModeButton {
    std::string_view name;
    HoType mode;
};

// The names must match the layout's buttons exactly. A mode without an entry here, such as
// HoType::NEGATIVE, gets no lock or badge in the chooser.
constexpr ModeButton MODE_BUTTONS[] = {
    {"ByPicture", HoType::IMAGES},  {"BySilhouete", HoType::SHAPES}, {"ByWord", HoType::WORDS},
    {"ByAnagram", HoType::ANAGRAM}, {"RememberBtn", HoType::MEMORY},
};

constexpr const char* SCORE_PREFIX = "SCORE: ";
const Text::Style SCORE_STYLE{.font = "_AdobeHebrew", .size = 18, .width = 1, .color = 0x000000};

}  // namespace

ModeSelectScreen::ModeSelectScreen(ScreenSet& screens, std::size_t scene) : LayoutScreen(screens, LAYOUT), scene_(scene)
{
}

std::optional<HoType> ModeSelectScreen::modeOf(std::string_view button)
{
    for (const ModeButton& entry : MODE_BUTTONS) {
        if (entry.name == button) {
            return entry.mode;
        }
    }
    return std::nullopt;
}

void ModeSelectScreen::graphicsAdded()
{
    LayoutScreen::graphicsAdded();
    const auto modes = shownModes(screens().table().fourthMode);
    for (const HoType mode : modes) {
        for (const ModeButton& entry : MODE_BUTTONS) {
            if (entry.mode == mode) {
                setUpMode(entry.name, entry.mode);
            }
        }
    }
}

void ModeSelectScreen::setUpMode(std::string_view buttonName, HoType mode)
{
    runtime::DisplayObject* button = graphic(buttonName);
    const AssetEntry* asset = assets().find(buttonName);
    if (!button || !asset) {
        return;
    }
    const auto& records = freePlayRecords(game());
    const DifficultLevel level = screens().difficulty();
    // The lock looks at the scene before this one and `done` at this one, so both can hold: such a
    // button takes no tap, yet carries the gray badge with the green one over it.
    const bool locked = lockedInChooser(records, scene_, mode, level);
    const bool done = scene_ < records.size() && records[scene_].done(mode);
    if (locked) {
        button->setMouseEnabled(false);
        if (screens().table().lockedSolid) {
            button->setColorTransform(runtime::ColorTransform::tint(LOCKED_COLOUR, LOCKED_STRENGTH));
        } else {
            setOffLook(*button, true);
        }
    }
    // Each coordinate falls back by itself: a layout that gives only a badgeX of 10 puts the badge
    // at 10, -60 from the button's origin.
    const runtime::Point offset{
        asset->node.attribute("badgeX") ? runtime::xmlNumber(asset->node, "badgeX") : BADGE_OFFSET.x,
        asset->node.attribute("badgeY") ? runtime::xmlNumber(asset->node, "badgeY") : BADGE_OFFSET.y};
    const std::string word(badgeWord(mode));
    // The open or locked badge, and over it the green one of a mode done here.
    std::vector<std::string> badges{"ib_" + word + (locked ? "_gray" : "_red")};
    if (done) {
        badges.push_back("ib_" + word + "_green");
    }
    for (const std::string& name : badges) {
        if (auto badge = spriteOf(game().symbols(), name)) {
            badge->setName(name);
            badge->setMouseEnabled(false);
            badge->setPosition(button->x() + offset.x, button->y() + offset.y);
            // The badge is a child of the screen and not of the button, so the button's tint
            // leaves it alone.
            addChild(badge);
        }
    }
    if (done) {
        const auto& scores = records[scene_].score;
        // The mode's numeric value is its place in the stored scores, so reordering HoType would
        // show another mode's points. A mode past the end shows 0.
        const auto index = static_cast<std::size_t>(mode);
        const std::uint32_t points = index < scores.size() ? scores[index] : 0;
        auto label = runtime::make<Text>(game().fonts(), SCORE_PREFIX + std::to_string(points), SCORE_STYLE);
        label->setName("score_" + std::string(buttonName));
        const runtime::Rect box = button->bounds(this);
        label->setPosition(box.x, box.y + box.height);
        addChild(label);
    }
}

void ModeSelectScreen::btnClick(const ButtonClick& click)
{
    // Set before the report, so that code reacting to the click finds the new mode. A button
    // outside the table leaves HO_TYPE as it was.
    if (const auto mode = modeOf(click.name)) {
        game().constants.HO_TYPE = *mode;
    }
    report(click);
}

}  // namespace games
