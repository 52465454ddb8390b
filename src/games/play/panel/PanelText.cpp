/*
 * Turns a TextSpot into a styled text and places it. Both public makers align the words to the
 * centre and differ in what the spot's point means: the middle of the text or its top-left corner.
 */
#include "games/play/panel/PanelText.h"

#include "games/core/Game.h"

namespace games {

namespace {

runtime::Ref<Text> make(Game& game, std::string_view words, const TextSpot& spot, runtime::TextAlign align)
{
    Text::Style style = spotStyle(spot);
    style.align = align;
    return runtime::make<Text>(game.fonts(), words, style);
}

}  // namespace

Text::Style spotStyle(const TextSpot& spot)
{
    Text::Style style;
    style.font = spot.font;
    style.size = spot.size;
    style.width = spot.width;
    style.color = spot.colour;
    style.bold = spot.bold;
    return style;
}

runtime::Ref<Text> centredText(Game& game, std::string_view words, const TextSpot& spot)
{
    auto text = make(game, words, spot, runtime::TextAlign::Center);
    // The position is a top-left corner, so half the measured size comes off: a 60 by 20 text at
    // (100, 50) goes to (70, 40).
    text->setPosition(spot.at.x - text->width() / 2, spot.at.y - text->height() / 2);
    return text;
}

runtime::Ref<Text> boxedText(Game& game, std::string_view words, const TextSpot& spot)
{
    auto text = make(game, words, spot, runtime::TextAlign::Center);
    text->setPosition(spot.at.x, spot.at.y);
    return text;
}

}  // namespace games
