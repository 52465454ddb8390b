/*
 * Runs a pop-up from opening to closing: it subscribes to the bus, builds its layout, centres
 * itself, listens for taps and holds the clock, each as the table and its options say. Page turns,
 * button clicks and bus clicks all end in `destroy`, which undoes what opening set.
 */
#include "games/screens/MessageTextScreen.h"

#include "games/core/Game.h"
#include "games/screens/ScreenSet.h"
#include "runtime/input/MouseEvent.h"

namespace games {

MessageTextScreen::MessageTextScreen(ScreenSet& screens, std::string_view layout, PopupOptions options)
    : LayoutScreen(screens, layout), options_(options)
{
}

ScreenKind MessageTextScreen::kind() const
{
    return options_.closedByButtons ? ScreenKind::POPUP : ScreenKind::SCREEN;
}

void MessageTextScreen::created()
{
    // Subscribed before anything the layout or a subclass adds, so that for one click it runs after the
    // controllers that were there before and before the pop-up's own bus handlers.
    if (screens().table().popupsCloseOnAnyClick && !options_.plain) {
        game().bus().on(CustomEvents::BUTTON_CLICKED, this, &MessageTextScreen::onMessageBtnClick);
    }
    LayoutScreen::created();
    if (screens().table().popupsCentred && !options_.plain) {
        centreOnStage();
    }
    if (options_.clickable) {
        // A tap anywhere on what it shows turns its page.
        setMouseEnabled(true);
        on(runtime::MouseEvents::CLICK, this, &MessageTextScreen::onClick);
    }
    holdClock();
}

void MessageTextScreen::pageAdded(const TextPageFields& page)
{
    static_cast<void>(page);
    ++totalClick_;
}

void MessageTextScreen::holdClock()
{
    if (options_.plain) {
        return;
    }
    // A clock that is already stopped is not held again.
    const bool running = !game().ticker().isStop();
    switch (screens().table().popupClock) {
    case PopupClock::WHILE_OPEN:
        if (running) {
            holdTicker();
        }
        break;
    case PopupClock::TUTORIALS_OUTSIDE_CASUAL:
        if (!options_.timer) {
            break;
        }
        // The flag is set in casual play too, though the clock runs on there; `setTutorial_` notes
        // that this pop-up set it.
        game().constants.isTutorial = true;
        setTutorial_ = true;
        if (running && screens().difficulty() != DifficultLevel::CASUAL) {
            holdTicker();
        }
        break;
    }
}

void MessageTextScreen::centreOnStage()
{
    // The cover that catches taps reaches past the stage; only what the player sees is centred.
    std::optional<runtime::Rect> box;
    for (int index = 0; index < numChildren(); ++index) {
        const runtime::DisplayObject& child = *childAt(index);
        if (child.name() == "catcher" || !child.visible()) {
            continue;
        }
        const runtime::Rect part = child.bounds(this);
        // Stays unset if nothing visible is found, and the position is then left alone.
        box = box ? box->united(part) : part;
    }
    if (box) {
        // Content at (100, 50), 400 by 200, has its centre at (300, 150), so the pop-up moves to
        // (212, 150).
        setPosition(STAGE_CENTRE.x - (box->x + box->width / 2), STAGE_CENTRE.y - (box->y + box->height / 2));
    }
}

void MessageTextScreen::onClick()
{
    ++clickCount_;
    const auto& shown = pages();
    // With two pages, the first click swaps page 0 for page 1 and the second closes. With one page
    // or none, the first click closes.
    if (clickCount_ < static_cast<int>(shown.size())) {
        for (const auto& text : shown[clickCount_ - 1]) {
            text->setVisible(false);
        }
        for (const auto& text : shown[clickCount_]) {
            text->setVisible(true);
        }
        return;
    }
    off(runtime::MouseEvents::CLICK, this, &MessageTextScreen::onClick);
    destroy();
}

void MessageTextScreen::btnClick(const ButtonClick& click)
{
    // Reported before closing. If the report has already closed the pop-up through the bus, the
    // second `destroy` returns at once.
    report(click);
    destroy();
}

void MessageTextScreen::onMessageBtnClick()
{
    destroy();
}

void MessageTextScreen::destroy()
{
    if (destroyed()) {
        return;
    }
    game().bus().off(CustomEvents::BUTTON_CLICKED, this, &MessageTextScreen::onMessageBtnClick);
    // Cleared by the pop-up that set it, so closing another message does not end a tutorial.
    if (setTutorial_) {
        game().constants.isTutorial = false;
        setTutorial_ = false;
    }
    LayoutScreen::destroy();
}

}  // namespace games
