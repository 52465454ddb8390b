#pragma once
/// Switches between the menus of one overlay's document, drawing one at a time. It registers the overlay's own
/// menu verb, "showMenu" followed by the overlay's name, so that a button switches menus only within its overlay.

#include <memory>
#include <string>

#include "host/services/overlays/MenuScreen.h"
#include "runtime/modules/XmlDocument.h"

namespace host {

class MenuScreenManager : public runtime::Sprite {
public:
    static constexpr std::string_view MENU_VERB = "showMenu";

    MenuScreenManager(const MenuContext& context, std::shared_ptr<const runtime::XmlDocument> document,
                      std::string overlayName);

    /// Replaces the drawn menu by the first `menu` whose id is `menuId`; an empty menu when none is.
    void renderMenu(const std::string& menuId);
    /// Makes the manager invisible and disposes the drawn menu.
    void hide();
    void update();

    MenuScreen* currentMenu() const { return currentMenu_.get(); }

protected:
    void created() override;

private:
    const MenuContext& context_;
    std::shared_ptr<const runtime::XmlDocument> gameData_;
    std::string myName_;
    runtime::Ref<MenuScreen> currentMenu_;
};

}  // namespace host
