#pragma once
/// The drawable of one `item` of an overlay menu: a text box, a picture from the asset packs, an invisible
/// pressable rectangle or a filled one, with the item's scale, shadows and opacity. A static item only shows;
/// `CustomButton` adds the pointer.

#include <optional>
#include <string>

#include <pugixml.hpp>

#include "host/services/overlays/MenuContext.h"
#include "runtime/display/Sprite.h"
#include "runtime/render/Filter.h"
#include "runtime/text/TextField.h"

namespace host {

class MenuItemBase : public runtime::Sprite {
public:
    /// `item` belongs to a document that outlives the drawable.
    MenuItemBase(const MenuContext& context, std::string overlayName, pugi::xml_node item);

    /// The text as shown: variables substituted, each backslash and "n" a line break.
    std::string currentText() const;
    /// Shows the current substituted text of a text item; nothing when it has not changed.
    void updateText();
    const runtime::TextField* textField() const { return textField_.get(); }
    runtime::TextField* textField() { return textField_.get(); }

    /// The shadows of the item's `filter` children, with their `rollover` values when `over`.
    static runtime::FilterList shadowsOf(pugi::xml_node item, bool over);

protected:
    void created() override;
    /// Draws the item by its medium; a button adds its listeners after this.
    virtual void create();
    void applyFilters(bool over);

    const MenuContext& context_;
    std::string overlayName_;
    pugi::xml_node item_;
    std::uint32_t color_ = 0;

private:
    void createText();
    std::string face() const;

    runtime::Ref<runtime::TextField> textField_;
    std::optional<std::string> lastText_;
};

}  // namespace host
