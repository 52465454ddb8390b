#pragma once
/// One drawn menu of an overlay: an item for each `item` of its `menu` element, later items on top, and its
/// enter actions run each time it is drawn. A menu id that matched no element draws an empty menu.

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "host/services/overlays/MenuItem.h"

namespace host {

class MenuScreen : public runtime::Sprite {
public:
    /// `menu` may be empty.
    MenuScreen(const MenuContext& context, pugi::xml_node menu, std::string overlayName);

    void renderMenu();
    /// Re-makes every item that is no picture, so that substituted texts are current.
    void update();
    void dispose();

    bool active() const { return active_; }
    const std::vector<runtime::Ref<MenuItem>>& items() const { return menuList_; }

private:
    const MenuContext& context_;
    pugi::xml_node renderData_;
    std::string parentMenuName_;
    std::vector<runtime::Ref<MenuItem>> menuList_;
    bool active_ = false;
};

}  // namespace host
