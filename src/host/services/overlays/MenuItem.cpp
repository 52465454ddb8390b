/*
 * Turns one `item` element into a wrapper sprite around its drawable. `created` makes the drawable
 * through `createItem` and then puts visibility, name and pointer settings on the wrapper, so they
 * survive when `createItem` is called again to rebuild the drawable.
 */
#include "host/services/overlays/MenuItem.h"

#include "host/services/overlays/CustomButton.h"
#include "host/services/overlays/OverlayConfig.h"

namespace host {

MenuItem::MenuItem(const MenuContext& context, std::string overlayName, pugi::xml_node item)
    : context_(context), overlayName_(std::move(overlayName)), item_(item)
{
}

void MenuItem::created()
{
    Sprite::created();
    createItem();
    // A missing attribute leaves the item as it is; a value other than exactly "true" hides it.
    if (const auto visible = item_.attribute("visible")) {
        setVisible(std::string_view(visible.as_string()) == "true");
    }
    if (const auto name = item_.attribute("name")) {
        setName(name.as_string());
    }
    if (std::string_view(item_.attribute("mouseEnabled").as_string()) == "false") {
        setMouseEnabled(false);
        setMouseChildren(false);
    }
}

void MenuItem::createItem()
{
    // The old drawable goes first, so a rebuild never shows two, and an unknown type leaves none.
    if (drawable_) {
        drawable_->removeFromParent();
        drawable_.reset();
    }
    const std::string_view type = item_.attribute("type").as_string();
    if (type == "static") {
        drawable_ = runtime::make<MenuItemBase>(context_, overlayName_, item_);
    } else if (type == "button") {
        drawable_ = runtime::make<CustomButton>(context_, overlayName_, item_);
    } else {
        return;
    }
    addChildAt(drawable_, 0);
    setPosition(overlayNumber(item_, "x"), overlayNumber(item_, "y"));
}

}  // namespace host
