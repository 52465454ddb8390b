/*
 * Shows a picture with labels and turns clicks on it into bus messages. Two flags carry its life:
 * `armed_` says that the click listener is on, and `spent_`, once set, is not cleared, so a button
 * that has given its last answer stays silent. Coming onto the stage calls `arm`; `onClick` may
 * disarm the button, and `destroy` does.
 */
#include "games/core/Button.h"

#include "games/core/CustomEvents.h"
#include "games/core/Game.h"
#include "runtime/input/MouseEvent.h"

namespace games {
namespace {

/// A button that answers once waits this long, then eases back to its own size in the second time.
constexpr double SETTLE_DELAY = 0.5;
constexpr double SETTLE_SECONDS = 0.2;

}  // namespace

Button::Button(Game& game, const runtime::Ref<runtime::Picture>& picture, bool centred) : game_(game)
{
    if (picture) {
        texture_ = runtime::make<runtime::Bitmap>(picture, true);
        if (centred) {
            // A 200 by 80 picture goes to (-100, -40), which puts its middle on the origin.
            texture_->setPosition(-picture->width() / 2, -picture->height() / 2);
        }
        addChild(texture_);
    }
    setHandCursor(true);
}

void Button::created()
{
    Sprite::created();
    listen(runtime::DisplayEvents::ADDED_TO_STAGE, this, [this] { arm(); });
}

void Button::arm()
{
    // Coming back onto the stage must neither add a second listener nor revive a spent button.
    if (armed_ || spent_) {
        return;
    }
    armed_ = true;
    on(runtime::MouseEvents::CLICK, this, &Button::onClick);
}

Text& Button::addText(std::string_view text, std::string name, Text::Style style, runtime::Point position,
                      double rotation)
{
    if (style.font.empty()) {
        style.font = game_.table().widgets.labelFont;
    }
    auto label = runtime::make<Text>(game_.fonts(), text, std::move(style));
    label->setName(std::move(name));
    label->setRotation(rotation);
    label->setPosition(position.x, position.y);
    labels_.push_back(label);
    setMouseEnabled(true);
    setMouseChildren(true);
    addChild(label);
    return *label;
}

Text* Button::getTextByName(std::string_view name) const
{
    for (const auto& label : labels_) {
        if (label->name() == name) {
            return label.get();
        }
    }
    return nullptr;
}

void Button::onClick()
{
    const bool once = game_.table().widgets.buttonsAnswerOnce;
    // Read at the click, so a flag set after the button was armed still counts.
    if (removeListener || once) {
        off(runtime::MouseEvents::CLICK, this, &Button::onClick);
        armed_ = false;
        spent_ = true;
    }
    if (once) {
        runtime::TweenOptions settle;
        settle.delay = SETTLE_DELAY;
        // Ends 0.7 seconds after the click: 0.5 of waiting and 0.2 of easing.
        game_.tweens().to(*this, SETTLE_SECONDS, {.scaleX = 1, .scaleY = 1}, settle);
    }
    // Posted last, so that listeners find a button that answers once already disarmed.
    postData(game_.bus(), CustomEvents::BUTTON_CLICKED, ButtonClick{name(), self<runtime::DisplayObject>()});
}

void Button::destroy()
{
    off(runtime::MouseEvents::CLICK, this, &Button::onClick);
    armed_ = false;
    spent_ = true;
    game_.tweens().killTweensOf(*this);
    removeFromParent();
}

}  // namespace games
