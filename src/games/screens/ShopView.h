#pragma once
/// The shop where the heroine's wardrobe is bought with the story score: a tab for each category, the category's
/// four items in two columns, the balance, and the heroine herself, who puts on each item as it is chosen. The
/// first choice of an item buys it (its price leaves the story score); a bought item can be put on again for
/// nothing. Every choice saves the record, so a purchase is charged once and kept. It opens over the level summary
/// and takes every tap while it is up; its back button reports its click.

#include <cstdint>
#include <vector>

#include "games/core/CustomEvents.h"
#include "games/screens/LayoutScreen.h"
#include "games/screens/ShopItem.h"

namespace games {

class MainItem;

class ShopView : public LayoutScreen {
public:
    static constexpr std::string_view LAYOUT = "ShopView";
    /// Tabs stand in a column, items in two columns.
    static constexpr runtime::Point TAB_PLACE{884, 6};
    static constexpr double TAB_STEP = 102;
    static constexpr runtime::Point ITEM_PLACE{360, 95};
    static constexpr runtime::Point ITEM_STEP{214, 208};
    static constexpr std::size_t COLUMNS = 2;
    static constexpr runtime::Point BALANCE_PLACE{645, 520};
    static constexpr runtime::Point AVATAR_PLACE{10, 6};

    /// Made with `runtime::make`.
    explicit ShopView(ScreenSet& screens);

    const std::vector<runtime::Ref<ShopItem>>& items() const { return items_; }
    const std::vector<runtime::Ref<ShopCategory>>& tabs() const { return tabs_; }
    /// The category shown.
    std::uint32_t shownCategory() const { return shown_; }
    Text* balanceText() const { return balance_.get(); }

    void showCategory(std::uint32_t categoryId);

protected:
    void graphicsAdded() override;

private:
    void onItemClick(ShopItem& item);
    void applyPriceRule();
    std::int32_t balance() const;
    void setBalance(std::int32_t balance);

    MainItem* mainItem_ = nullptr;
    std::vector<runtime::Ref<ShopItem>> items_;
    std::vector<runtime::Ref<ShopCategory>> tabs_;
    runtime::Ref<Text> balance_;
    std::uint32_t shown_ = 0;
};

}  // namespace games
