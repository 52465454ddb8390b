/*
 * Stacks two bitmaps at one origin and swaps which of them shows on each click, then posts the new
 * state on the game's bus. Coming onto the stage adds the click listener, and `destroy` takes it
 * off for good.
 */
#include "games/core/SwitchButton.h"

#include <string>

#include "games/core/CustomEvents.h"
#include "games/core/Game.h"
#include "runtime/input/MouseEvent.h"

namespace games {

SwitchButton::SwitchButton(Game& game, runtime::Ref<runtime::Picture> on, runtime::Ref<runtime::Picture> off)
    : game_(game), on_(runtime::make<runtime::Bitmap>(std::move(on), true)),
      off_(runtime::make<runtime::Bitmap>(std::move(off), true))
{
    addChild(off_);
    addChild(on_);
    off_->setVisible(false);
    setHandCursor(true);
}

void SwitchButton::created()
{
    Sprite::created();
    listen(runtime::DisplayEvents::ADDED_TO_STAGE, this, [this] { arm(); });
}

void SwitchButton::arm()
{
    // Coming onto the stage again must not add a second listener, and a destroyed switch must not
    // answer again.
    if (armed_ || spent_) {
        return;
    }
    armed_ = true;
    on(runtime::MouseEvents::CLICK, this, &SwitchButton::onClick);
}

void SwitchButton::setUpSwitch(bool onVisible, bool offVisible)
{
    on_->setVisible(onVisible);
    off_->setVisible(offVisible);
}

void SwitchButton::onClick()
{
    // Each picture is flipped on its own, so one shows after a click only if exactly one showed
    // before it.
    on_->setVisible(!on_->visible());
    off_->setVisible(!off_->visible());
    const std::string_view word = isOn() ? SwitchWords::MUSIC_ON : SwitchWords::MUSIC_OFF;
    postData(game_.bus(), CustomEvents::BUTTON_CLICKED, ButtonClick{std::string(word), self<runtime::DisplayObject>()});
}

void SwitchButton::destroy()
{
    off(runtime::MouseEvents::CLICK, this, &SwitchButton::onClick);
    armed_ = false;
    spent_ = true;
    removeFromParent();
}

}  // namespace games
