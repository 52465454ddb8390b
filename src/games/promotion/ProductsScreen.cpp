/*
 * Turns the layout's attributes into a table of button names and acts on presses by name.
 * created() fills the table and starts listening on the bus; clicks from btnClick() and
 * onBusClick() then meet in pressed(), which opens a store page or closes the screen.
 */
#include "games/promotion/ProductsScreen.h"

#include "games/core/Button.h"
#include "games/core/Game.h"
#include "runtime/modules/XmlDocument.h"

namespace games {

ProductsScreen::ProductsScreen(ScreenSet& screens, std::string_view layout, std::function<void()> afterClose)
    : LayoutScreen(screens, layout), afterClose_(std::move(afterClose))
{
}

void ProductsScreen::created()
{
    // If several buttons are marked as closing, the last one wins; a repeated button name keeps
    // its last non-empty package id.
    for (const auto& asset : assets().entries()) {
        const std::string& button = asset.btnName;
        const std::string product = runtime::xmlText(asset.node, "packageId");
        if (!product.empty()) {
            products_[button] = product;
        }
        if (runtime::xmlUnsigned(asset.node, "closes") != 0) {
            closeButton_ = button;
        }
    }
    LayoutScreen::created();
    setName("promotionScreen");
    game().bus().on(CustomEvents::BUTTON_CLICKED, this, &ProductsScreen::onBusClick);
}

void ProductsScreen::btnClick(const ButtonClick& click)
{
    // A game button reports on the bus as well, where the screen hears it once.
    if (dynamic_cast<const Button*>(click.control.lock().get())) {
        return;
    }
    pressed(click.name);
}

void ProductsScreen::onBusClick(runtime::Event& event)
{
    if (const auto* click = payloadOf<ButtonClick>(event)) {
        pressed(click->name);
    }
}

void ProductsScreen::pressed(std::string_view name)
{
    if (destroyed()) {
        return;
    }
    // Products are looked up first, so a button with a package id that is also marked as closing
    // opens its page and leaves the screen up.
    if (const auto product = products_.find(name); product != products_.end()) {
        game().host().openAppPurchasePage(product->second);
        return;
    }
    // Without the test for an empty name, a screen with no closing button would close on a click
    // that carries no name.
    if (!closeButton_.empty() && name == closeButton_) {
        // The screen may be freed with its last owner: keep what comes after.
        auto after = afterClose_;
        destroy();
        if (after) {
            after();
        }
    }
}

void ProductsScreen::destroy()
{
    if (destroyed()) {
        return;
    }
    game().bus().off(CustomEvents::BUTTON_CLICKED, this, &ProductsScreen::onBusClick);
    LayoutScreen::destroy();
}

}  // namespace games
