/*
 * Builds a centred button and adds one text child to it, with the font from the game's widget
 * table and the size, colour, alignment and position from the caller.
 */
#include "games/core/TextButton.h"

#include "games/core/Game.h"

namespace games {

TextButton::TextButton(Game& game, std::string_view text, Label label, const runtime::Ref<runtime::Picture>& picture)
    : Button(game, picture, true)
{
    Text::Style style;
    style.font = game.table().widgets.textButtonFont;
    style.size = label.size;
    style.color = label.color;
    style.align = label.align;
    label_ = runtime::make<Text>(game.fonts(), text, std::move(style));
    label_->setPosition(label.position.x, label.position.y);
    addChild(label_);
}

}  // namespace games
