/*
 * Builds the heroine as a base picture with one sprite layer per catalogue category, and keeps
 * three things in step: the record's look, the picture in each layer, and the item noted as shown.
 * A shop click or the basic view goes through `wear`, which writes the look and then redraws;
 * loading a save redraws without writing. The rest moves her between screens: `setUpMainItem`
 * notes who had her, and her leaving the stage may start a delayed return to that screen.
 */
#include "games/screens/MainItem.h"

#include "games/core/Game.h"
#include "games/core/IScene.h"
#include "runtime/display/Bitmap.h"
#include "runtime/modules/Symbols.h"

namespace games {
namespace {

constexpr std::string_view BASE_PICTURE = "lala_bg";
constexpr runtime::Point BASE_PLACE{36, 3};

}  // namespace

MainItem::MainItem(Game& game, bool returnsToScreen)
    : game_(game), returns_(returnsToScreen), catalogue_(ShopCatalogue::load(game.module()))
{
    setName("MainItem");
}

void MainItem::created()
{
    Sprite::created();
    if (auto base = game_.symbols().bitmap(BASE_PICTURE)) {
        base->setPosition(BASE_PLACE.x, BASE_PLACE.y);
        addChild(base);
    }
    // Layers are stored in catalogue order but looked up by category id, so the ids must run 0, 1,
    // 2 and so on in that order. Later categories are drawn above earlier ones.
    for (const ShopCategoryEntry& category : catalogue_.categories()) {
        auto layer = runtime::make<runtime::Sprite>();
        layer->setName(std::to_string(category.id));
        layer->setPosition(category.layer.x, category.layer.y);
        addChild(layer);
        layers_.push_back(layer);
        shown_.emplace_back();
    }
    // She is a picture on whatever screen shows her; taps go to that screen.
    setMouseEnabled(false);
    setMouseChildren(false);
    game_.bus().on(CustomEvents::SHOP_ITEM_CLICKED, this, &MainItem::onShopItemClicked);
}

void MainItem::setBasicView()
{
    // Takes `front()` unchecked, so each category needs at least one item.
    for (const ShopCategoryEntry& category : catalogue_.categories()) {
        wear(category.id, category.items.front().id);
    }
}

void MainItem::loadSaveLook()
{
    // Entries are matched by item alone: an entry of an item the catalogue lacks shows nothing.
    const std::vector<LookEntry> look = game_.gameInfo.currentLookVec;
    // The entry's own category is ignored. If the look holds two items of one category, the one
    // later in the catalogue ends up shown.
    for (const ShopCategoryEntry& category : catalogue_.categories()) {
        for (const ShopItemEntry& item : category.items) {
            for (const LookEntry& entry : look) {
                if (entry.itemId == item.id) {
                    refreshCurrentView(category.id, item.id);
                }
            }
        }
    }
}

void MainItem::wear(std::uint32_t categoryId, std::uint32_t itemId)
{
    std::vector<LookEntry>& look = game_.gameInfo.currentLookVec;
    // The look is indexed by category id, so a short one is grown and renumbered first: an empty
    // look and category 2 give entries 0, 1 and 2, and then entry 2 gets the item.
    if (look.size() <= categoryId) {
        look.resize(categoryId + 1);
        for (std::uint32_t index = 0; index < look.size(); ++index) {
            look[index].categoryId = index;
        }
    }
    look[categoryId] = LookEntry{categoryId, itemId};
    refreshCurrentView(categoryId, itemId);
}

void MainItem::refreshCurrentView(std::uint32_t categoryId, std::uint32_t itemId)
{
    const ShopItemEntry* item = catalogue_.item(categoryId, itemId);
    runtime::Container* target = layer(categoryId);
    // An unknown item or category leaves the layer and its noted item as they were.
    if (!item || !target) {
        return;
    }
    target->removeChildren();
    if (auto picture = game_.symbols().bitmap(item->mainItemGraphic)) {
        target->addChild(picture);
    }
    shown_[categoryId] = itemId;
}

std::optional<std::uint32_t> MainItem::shownItem(std::uint32_t categoryId) const
{
    return categoryId < shown_.size() ? shown_[categoryId] : std::nullopt;
}

runtime::Container* MainItem::layer(std::uint32_t categoryId) const
{
    return categoryId < layers_.size() ? layers_[categoryId].get() : nullptr;
}

void MainItem::onShopItemClicked(ShopEvent& event)
{
    wear(event.data.categoryId, event.data.graphId);
}

void MainItem::setUpMainItem(runtime::Container& screen)
{
    // A screen that places her now has her: no earlier screen takes her back later.
    pendingReturn_.cancel();
    // Stops listening before the move below, because taking her off her present screen would
    // otherwise count as leaving the stage and could start a return.
    if (watching_) {
        off(runtime::DisplayEvents::REMOVED_FROM_STAGE, this, &MainItem::onLeftStage);
        watching_ = false;
    }
    // Read before `addChild` changes the parent. A parent that is no `IScene` clears the memory;
    // having no parent keeps the earlier one.
    if (runtime::Container* current = parent()) {
        remembered_ = dynamic_cast<IScene*>(current) ? current->self<runtime::Container>() : nullptr;
    }
    setPosition(PLACE.x, PLACE.y);
    setScaleX(SCALE);
    setScaleY(SCALE);
    screen.addChild(self<runtime::DisplayObject>());
    holder_ = screen.self<runtime::Container>();
    if (returns_) {
        on(runtime::DisplayEvents::REMOVED_FROM_STAGE, this, &MainItem::onLeftStage);
        watching_ = true;
    }
}

void MainItem::onLeftStage()
{
    off(runtime::DisplayEvents::REMOVED_FROM_STAGE, this, &MainItem::onLeftStage);
    watching_ = false;
    const auto remembered = remembered_.lock();
    // Being placed again on the screen that already had her makes both the same, and then there is
    // nowhere to go back to.
    if (!remembered || !remembered->onStage() || remembered == holder_.lock()) {
        return;
    }
    pendingReturn_ = game_.tweens().delayedCall(RETURN_DELAY, [this] { returnToRemembered(); });
}

void MainItem::returnToRemembered()
{
    // Checked again, as the remembered screen may have gone during the delay. Her place and scale
    // are still those of `setUpMainItem`, and she is not watched again, so this loan is over.
    const auto remembered = remembered_.lock();
    if (!remembered || !remembered->onStage()) {
        return;
    }
    remembered->addChild(self<runtime::DisplayObject>());
    holder_ = remembered;
}

}  // namespace games
