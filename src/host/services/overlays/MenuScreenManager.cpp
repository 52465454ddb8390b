/*
 * Keeps one menu of an overlay's document on display and swaps it on request. The verb registered
 * in `created` leads to `renderMenu`, which finds the element, retires the old screen and draws a
 * new one; `hide` and `update` act on the screen drawn last.
 */
#include "host/services/overlays/MenuScreenManager.h"

namespace host {

MenuScreenManager::MenuScreenManager(const MenuContext& context, std::shared_ptr<const runtime::XmlDocument> document,
                                     std::string overlayName)
    : context_(context), gameData_(std::move(document)), myName_(std::move(overlayName))
{
}

void MenuScreenManager::created()
{
    Sprite::created();
    setName("menu_" + myName_);
    // The verb stays registered for the run; once the manager is gone it does nothing.
    const runtime::Weak<MenuScreenManager> self = this->self<MenuScreenManager>();
    // The weak reference keeps the dispatcher from holding the manager alive or calling into one
    // that is gone.
    context_.actions.registerVerb(std::string(MENU_VERB) + myName_, [self](const ActionManager::Arguments& arguments) {
        if (const auto manager = self.lock()) {
            // Without arguments the id is empty, which also matches a menu that has no `id`.
            manager->renderMenu(arguments.empty() ? "" : arguments.front());
        }
    });
}

void MenuScreenManager::renderMenu(const std::string& menuId)
{
    pugi::xml_node found;
    for (const auto& menu : gameData_->root().children("menu")) {
        if (menuId == menu.attribute("id").as_string()) {
            found = menu;
            break;
        }
    }
    if (currentMenu_) {
        currentMenu_->dispose();
        currentMenu_->removeFromParent();
    }
    currentMenu_ = runtime::make<MenuScreen>(context_, found, myName_);
    currentMenu_->setName(menuId);
    addChildAt(currentMenu_, 0);
    currentMenu_->renderMenu();
}

void MenuScreenManager::hide()
{
    // `renderMenu` does not undo this: a menu drawn later stays unseen until the manager is made
    // visible again.
    setVisible(false);
    if (currentMenu_) {
        currentMenu_->dispose();
    }
}

void MenuScreenManager::update()
{
    if (currentMenu_) {
        currentMenu_->update();
    }
}

}  // namespace host
