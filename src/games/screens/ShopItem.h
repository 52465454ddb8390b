#pragma once
/// One item of the shop: its picture, and its price under it unless it is free or bought. The whole item is what a
/// tap reaches; it takes taps only while the player may have it.

#include <cstdint>

#include "games/core/Text.h"
#include "games/screens/ShopCatalogue.h"
#include "runtime/display/Sprite.h"

namespace games {

class Game;

class ShopItem : public runtime::Sprite {
public:
    /// The price where the item's picture leaves room for it.
    static constexpr runtime::Point PRICE_PLACE{10, 157};
    static constexpr std::uint32_t PRICE_COLOUR = 0xFFFFCC;
    static constexpr std::uint32_t TOO_DEAR_COLOUR = 0x666666;

    /// Made with `runtime::make`.
    ShopItem(Game& game, const ShopItemEntry& entry);

    const ShopItemEntry& entry() const { return entry_; }
    std::uint32_t id() const { return entry_.id; }
    std::uint32_t categoryId() const { return entry_.categoryId; }
    std::uint32_t price() const { return entry_.price; }

    void showItem() { setVisible(true); }
    void hideItem() { setVisible(false); }

    /// The price label; null for a free item.
    Text* tf() const { return tf_.get(); }

private:
    ShopItemEntry entry_;
    runtime::Ref<Text> tf_;
};

/// A tab of the shop: the picture of one category; the whole tab is what a tap reaches.
class ShopCategory : public runtime::Sprite {
public:
    /// Made with `runtime::make`.
    ShopCategory(Game& game, const ShopCategoryEntry& entry);

    std::uint32_t id() const { return id_; }

private:
    std::uint32_t id_;
};

}  // namespace games
