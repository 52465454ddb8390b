#pragma once
/// One `item` of a drawn menu: it holds the item's drawable (a static `MenuItemBase` or a `CustomButton`), placed
/// at the item's `x`, `y`, shown or hidden, named, and taking the pointer or not, as the item says.

#include <pugixml.hpp>

#include "host/services/overlays/MenuItemBase.h"

namespace host {

class MenuItem : public runtime::Sprite {
public:
    MenuItem(const MenuContext& context, std::string overlayName, pugi::xml_node item);

    /// (Re)makes the drawable; a type other than "static" or "button" draws nothing.
    void createItem();
    MenuItemBase* drawable() const { return drawable_.get(); }
    pugi::xml_node data() const { return item_; }

protected:
    void created() override;

private:
    const MenuContext& context_;
    std::string overlayName_;
    pugi::xml_node item_;
    runtime::Ref<MenuItemBase> drawable_;
};

}  // namespace host
