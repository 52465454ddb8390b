#pragma once
/// The heroine of a game with a wardrobe: one figure for the whole load of the game, which every screen that shows
/// her borrows (placing her on one screen takes her from another). She wears one item of each category of the
/// catalogue, each in a layer of its own above her base picture; the look is kept in the progress record.
///
/// When the shop's "shop_item_clicked" names an item, she puts it on. Where the game says so, she goes back to the
/// screen she was taken from, a moment after the screen that took her goes, if that screen is still shown: a
/// pop-up over a cut scene borrows her and gives her back.

#include <cstdint>
#include <string_view>
#include <vector>

#include "games/core/CustomEvents.h"
#include "games/screens/ShopCatalogue.h"
#include "runtime/display/Sprite.h"
#include "runtime/time/TimerHandle.h"

namespace games {

class Game;

class MainItem : public runtime::Sprite {
public:
    /// Her place and size on the screens that show her.
    static constexpr runtime::Point PLACE{-40, 6};
    static constexpr double SCALE = 0.87;
    /// Seconds before she goes back to the screen she was taken from.
    static constexpr double RETURN_DELAY = 0.2;

    /// Reads the catalogue and builds her, wearing nothing yet. Made with `runtime::make`.
    MainItem(Game& game, bool returnsToScreen);

    /// Puts on the first item of every category.
    void setBasicView();
    /// Shows what the record's look holds, leaving the look as it is.
    void loadSaveLook();
    /// Shows item `itemId` in the layer of category `categoryId`, leaving the look as it is.
    void refreshCurrentView(std::uint32_t categoryId, std::uint32_t itemId);
    /// Puts her on `screen` at her place and size, above everything it shows so far.
    void setUpMainItem(runtime::Container& screen);

    const ShopCatalogue& mainXml() const { return catalogue_; }
    /// The item she shows in a category's layer, or nothing.
    std::optional<std::uint32_t> shownItem(std::uint32_t categoryId) const;

protected:
    void created() override;

private:
    void wear(std::uint32_t categoryId, std::uint32_t itemId);
    void onShopItemClicked(ShopEvent& event);
    void onLeftStage();
    void returnToRemembered();
    runtime::Container* layer(std::uint32_t categoryId) const;

    Game& game_;
    bool returns_;
    ShopCatalogue catalogue_;
    std::vector<runtime::Ref<runtime::Sprite>> layers_;
    std::vector<std::optional<std::uint32_t>> shown_;
    /// The screen that had her before the one that has her now, and the one that has her now.
    runtime::Weak<runtime::Container> remembered_;
    runtime::Weak<runtime::Container> holder_;
    bool watching_ = false;
    runtime::TimerHandle pendingReturn_;
};

}  // namespace games
