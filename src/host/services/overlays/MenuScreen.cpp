#include "host/services/overlays/MenuScreen.h"

namespace host {

MenuScreen::MenuScreen(const MenuContext& context, pugi::xml_node menu, std::string overlayName)
    : context_(context), renderData_(menu), parentMenuName_(std::move(overlayName))
{
}

void MenuScreen::renderMenu()
{
    active_ = true;
    if (!renderData_) {
        return;
    }
    for (const auto& item : renderData_.children("item")) {
        auto made = runtime::make<MenuItem>(context_, parentMenuName_, item);
        menuList_.push_back(made);
        addChild(made);
    }
    // Enter actions run as written: no substitution and no scoping, so one that switches menus names the scoped
    // verb itself.
    for (const auto& enter : renderData_.children("enterAction")) {
        context_.actions.doAction(enter.attribute("action").as_string());
    }
}

void MenuScreen::update()
{
    for (const auto& item : menuList_) {
        if (std::string_view(item->data().attribute("medium").as_string()) != "bitmap") {
            item->createItem();
        }
    }
}

void MenuScreen::dispose()
{
    // Items hold nothing to release; the manager takes the menu off the display tree.
    active_ = false;
}

}  // namespace host
