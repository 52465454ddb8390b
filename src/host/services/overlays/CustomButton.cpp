#include "host/services/overlays/CustomButton.h"

namespace host {

namespace {
constexpr std::string_view MENU_VERB = "showMenu";
constexpr const char* NO_ACTION = "undefined";
}  // namespace

void CustomButton::create()
{
    MenuItemBase::create();
    setHandCursor(true);
    on(runtime::MouseEvents::MOUSE_OVER, this, &CustomButton::pointerOver);
    on(runtime::MouseEvents::MOUSE_OUT, this, &CustomButton::pointerOut);
    on(runtime::MouseEvents::MOUSE_UP, this, &CustomButton::released);
}

void CustomButton::pointerOver()
{
    applyFilters(true);
}

void CustomButton::pointerOut()
{
    if (auto* field = textField()) {
        auto format = field->defaultFormat();
        format.color = color_;
        field->setDefaultFormat(format);
    }
    applyFilters(false);
}

void CustomButton::released(runtime::MouseEvent& event)
{
    event.stopImmediately();
    const auto attribute = item_.attribute("action");
    // The item may be replaced by its own action: what the rest needs is copied first.
    const std::string action = attribute ? attribute.as_string() : NO_ACTION;
    const std::string overlay = overlayName_;
    runAction(context_, overlay, action);
}

void CustomButton::runAction(const MenuContext& context, const std::string& overlayName, std::string_view action)
{
    for (const auto& part : ActionManager::split(action, ';')) {
        auto fields = ActionManager::split(part, ',');
        for (auto& field : fields) {
            field = context.config.replaceText(field);
        }
        // Scoped after the values are in, so that a value naming the menu verb is scoped too; only the first
        // occurrence in the part is.
        for (auto& field : fields) {
            if (const auto at = field.find(MENU_VERB); at != std::string::npos) {
                field.insert(at + MENU_VERB.size(), overlayName);
                break;
            }
        }
        const std::string verb = fields.front();
        fields.erase(fields.begin());
        context.actions.run(verb, fields);
    }
}

}  // namespace host
