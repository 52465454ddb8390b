/*
 * Each function returns a maker that captures its choice by value and makes the pop-up only when
 * it is called with the screens.
 */
#include "games/play/Popups.h"

#include "games/screens/ScreenSet.h"

namespace games {

PopupMaker tutorialPopup(Tutorial tutorial)
{
    return [tutorial](ScreenSet& screens) -> runtime::Ref<runtime::DisplayObject> {
        return runtime::make<TutorialPopup>(screens, tutorial);
    };
}

PopupMaker messagePopup(std::uint32_t layout)
{
    return [layout](ScreenSet& screens) -> runtime::Ref<runtime::DisplayObject> {
        return screens.messageBox("", "", true, layout);
    };
}

}  // namespace games
