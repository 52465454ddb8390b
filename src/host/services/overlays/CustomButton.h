#pragma once
/// A menu item that is pressed: it changes its shadows while the pointer is over it and, when the pointer is
/// released over it, runs its action. The action's parts are split before configuration variables are put in,
/// so that no value can add a verb or an argument, and a menu verb is scoped to the button's own overlay.

#include "host/services/overlays/MenuItemBase.h"
#include "runtime/input/MouseEvent.h"

namespace host {

class CustomButton : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

    /// Runs `action` as a button of `overlayName` does.
    static void runAction(const MenuContext& context, const std::string& overlayName, std::string_view action);

protected:
    void create() override;

private:
    void pointerOver();
    void pointerOut();
    void released(runtime::MouseEvent& event);
};

}  // namespace host
