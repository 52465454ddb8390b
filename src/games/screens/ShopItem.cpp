/*
 * Builds the shop's two kinds of tappable sprite from catalogue entries. Each takes its picture
 * from the game's symbols and goes without one if the symbol is not found.
 */
#include "games/screens/ShopItem.h"

#include "games/core/Game.h"
#include "runtime/display/Bitmap.h"
#include "runtime/modules/Symbols.h"

namespace games {

// The entry is copied, so the item does not depend on the catalogue's lifetime afterwards.
ShopItem::ShopItem(Game& game, const ShopItemEntry& entry) : entry_(entry)
{
    setName(entry.name);
    setHandCursor(true);
    if (auto picture = game.symbols().bitmap(entry.graphic)) {
        addChild(picture);
    }
    // A free item gets no label, so `tf()` stays null and callers must test it.
    if (entry.price > 0) {
        tf_ = runtime::make<Text>(
            game.fonts(), std::to_string(entry.price),
            Text::Style{.font = "BelweLtBt", .size = 36, .color = PRICE_COLOUR, .align = runtime::TextAlign::Left});
        tf_->setPosition(PRICE_PLACE.x, PRICE_PLACE.y);
        addChild(tf_);
    }
    // Picture and label are one target: a tap on either is a tap on the item.
    setMouseChildren(false);
}

ShopCategory::ShopCategory(Game& game, const ShopCategoryEntry& entry) : id_(entry.id)
{
    setName(entry.name);
    setHandCursor(true);
    if (auto picture = game.symbols().bitmap(entry.graphic)) {
        addChild(picture);
    }
    setMouseChildren(false);
}

}  // namespace games
