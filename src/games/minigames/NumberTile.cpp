/*
 * Draws a number tile by rebuilding its children from the value, both at construction and whenever
 * the value is set.
 */
#include "games/minigames/NumberTile.h"

#include <string>

#include "games/core/Game.h"
#include "games/core/SymbolArt.h"
#include "games/core/Text.h"
#include "runtime/display/Bitmap.h"

namespace games {
namespace {

constexpr double VALUE_SIZE = 34;
constexpr std::uint32_t VALUE_COLOUR = 0x3A2210;

}  // namespace

NumberTile::NumberTile(Game& game, std::uint32_t id, int value) : game_(game), id_(id), value_(value)
{
    setName("tile");
    draw();
}

void NumberTile::setValue(int value)
{
    value_ = value;
    draw();
}

void NumberTile::draw()
{
    // The old children go first; otherwise a tile going from 2 to 4 would show both pictures.
    removeChildren();
    const bool pictured = value_ <= LAST_PICTURED;
    // A 2048 asks for "tile_2048", while a 4096 asks for the top picture and gets "4096" written
    // over it below.
    auto picture = pictureOf(game_.symbols(), pictured ? "tile_" + std::to_string(value_) : TOP_PICTURE);
    if (picture) {
        auto art = runtime::make<runtime::Bitmap>(picture, true);
        art->setPosition(-picture->width() / 2, -picture->height() / 2);
        addChild(art);
    }
    // The number is also written when the picture cannot be found, so the tile still shows its
    // value.
    if (!pictured || !picture) {
        auto text = runtime::make<Text>(
            game_.fonts(), std::to_string(value_),
            Text::Style{.font = "_Gentium", .size = VALUE_SIZE, .color = VALUE_COLOUR, .bold = true});
        text->setPosition(-text->width() / 2, -text->height() / 2);
        addChild(text);
    }
}

}  // namespace games
