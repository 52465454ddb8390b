/*
 * Lays out the shop from the avatar's catalogue and carries out purchases. `graphicsAdded` builds
 * all tabs and items at once, and `showCategory` then shows one category's items and hides the
 * rest. A tap on an item runs `onItemClick`, which changes the record, announces the choice,
 * saves, and has `applyPriceRule` set anew which items can be tapped. The balance lives in the
 * game's constants and is mirrored in the record, so changes to it go through `setBalance`.
 */
#include "games/screens/ShopView.h"

#include <algorithm>

#include "games/core/Game.h"
#include "games/screens/MainItem.h"
#include "games/screens/ScreenSet.h"
#include "runtime/input/MouseEvent.h"

namespace games {
namespace {

const Text::Style BALANCE_STYLE{.font = "BelweLtBt", .size = 55, .color = 0xFFFFCC};

}  // namespace

ShopView::ShopView(ScreenSet& screens) : LayoutScreen(screens, LAYOUT), mainItem_(screens.avatar()) {}

void ShopView::graphicsAdded()
{
    LayoutScreen::graphicsAdded();
    const ShopCatalogue* catalogue = mainItem_ ? &mainItem_->mainXml() : nullptr;
    // Without an avatar there is no catalogue: the screen keeps just its layout, and `balance_`
    // stays null.
    if (!catalogue) {
        return;
    }
    for (const ShopCategoryEntry& category : catalogue->categories()) {
        auto tab = runtime::make<ShopCategory>(game(), category);
        // The listener belongs to the tab itself, so a strong reference captured in it would keep
        // the tab alive for ever; the weak one is locked at each click.
        runtime::Weak<ShopCategory> clicked = tab;
        tab->listen(runtime::MouseEvents::CLICK, this, [this, clicked] {
            if (const auto target = clicked.lock()) {
                showCategory(target->id());
            }
        });
        tabs_.push_back(tab);
        for (const ShopItemEntry& entry : category.items) {
            auto item = runtime::make<ShopItem>(game(), entry);
            runtime::Weak<ShopItem> chosen = item;
            item->listen(runtime::MouseEvents::CLICK, this, [this, chosen] {
                if (const auto target = chosen.lock()) {
                    onItemClick(*target);
                }
            });
            items_.push_back(item);
        }
    }
    // Needs the finished item list, and sets labels and taps before any item is put on the screen.
    applyPriceRule();
    for (std::size_t index = 0; index < tabs_.size(); ++index) {
        tabs_[index]->setPosition(TAB_PLACE.x, TAB_PLACE.y + TAB_STEP * static_cast<double>(index));
        addChild(tabs_[index]);
    }
    showCategory(tabs_.empty() ? 0 : tabs_.front()->id());
    balance_ = runtime::make<Text>(game().fonts(), std::to_string(balance()), BALANCE_STYLE);
    balance_->setName("balance");
    balance_->setPosition(BALANCE_PLACE.x, BALANCE_PLACE.y);
    addChild(balance_);
    if (mainItem_) {
        // Drawn over the shop's own art, at the shop's place for her; she wears each item as it is chosen.
        mainItem_->setUpMainItem(*this);
        mainItem_->setPosition(AVATAR_PLACE.x, AVATAR_PLACE.y);
    }
}

void ShopView::showCategory(std::uint32_t categoryId)
{
    shown_ = categoryId;
    std::size_t place = 0;
    for (const auto& item : items_) {
        if (item->categoryId() != categoryId) {
            item->hideItem();
            continue;
        }
        item->showItem();
        // Fills row by row. The fourth item has place 3, so row 1 and column 1, and stands at x
        // 360 + 214 = 574, y 95 + 208 = 303.
        const std::size_t rowIndex = place / COLUMNS;
        const auto column = static_cast<double>(place % COLUMNS);
        const auto row = static_cast<double>(rowIndex);
        item->setPosition(ITEM_PLACE.x + ITEM_STEP.x * column, ITEM_PLACE.y + ITEM_STEP.y * row);
        ++place;
        // An item joins the screen the first time its category is shown; later visits only move it
        // and make it visible.
        if (!item->parent()) {
            addChild(item);
        }
    }
}

std::int32_t ShopView::balance() const
{
    return game().constants.SCORE_POINTS;
}

void ShopView::setBalance(std::int32_t balance)
{
    game().constants.SCORE_POINTS = balance;
    // The record's score is unsigned, so a negative balance is stored as 0 instead of wrapping to
    // a huge number.
    game().gameInfo.scoreStoryMode = static_cast<std::uint32_t>(std::max(balance, 0));
    if (balance_) {
        balance_->updateText(std::to_string(balance));
    }
}

void ShopView::applyPriceRule()
{
    const auto& bought = game().gameInfo.boughtItem;
    for (const auto& item : items_) {
        const bool owned = std::find(bought.begin(), bought.end(), item->id()) != bought.end();
        // Both sides are compared as signed 64-bit values; an unsigned comparison would turn a
        // negative balance into a large one and make everything affordable.
        const bool affordable = static_cast<std::int64_t>(item->price()) <= balance();
        if (Text* label = item->tf()) {
            label->setVisible(!owned);
            if (!owned && !affordable) {
                runtime::TextFormat grey = label->defaultFormat();
                grey.color = ShopItem::TOO_DEAR_COLOUR;
                label->setDefaultFormat(grey);
            }
        }
        // An owned item stays tappable at any balance, since wearing it again costs nothing. With
        // 250 points, an unbought item at 300 is grey and ignores taps.
        item->setMouseEnabled(owned || affordable);
    }
}

void ShopView::onItemClick(ShopItem& item)
{
    GameInfo& record = game().gameInfo;
    auto& bought = record.boughtItem;
    // Affordability is not tested here: the method relies on `applyPriceRule` having turned off
    // taps on items that cost too much. A free item is also entered as bought on its first tap,
    // with 0 charged.
    if (std::find(bought.begin(), bought.end(), item.id()) == bought.end()) {
        // A purchase: charged once, remembered for ever.
        bought.push_back(item.id());
        setBalance(balance() - static_cast<std::int32_t>(item.price()));
    }
    postData(game().bus(), CustomEvents::SHOP_ITEM_CLICKED, ShopChoice{item.categoryId(), item.id()});
    // Comes after the purchase and `setBalance`, so the bought id and the reduced score are saved
    // together.
    game().save().saveData(record);
    // The lower balance can put other items out of reach: after 500 - 300 = 200, one at 250 turns
    // grey.
    applyPriceRule();
}

}  // namespace games
