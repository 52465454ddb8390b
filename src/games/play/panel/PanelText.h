#pragma once
/// Texts of the panels and the preview, made from a `TextSpot` and kept centred on it as their words change.

#include <string_view>

#include "games/core/Text.h"
#include "games/play/RoundTable.h"

namespace games {

class Game;

/// The spot's font, size, width, colour and weight as a text style.
Text::Style spotStyle(const TextSpot& spot);
/// A text centred on the spot's point, fitted to its words or wrapped at the spot's width.
runtime::Ref<Text> centredText(Game& game, std::string_view words, const TextSpot& spot);
/// A box of the spot's width with its words centred in it, its top-left corner at the spot's point.
runtime::Ref<Text> boxedText(Game& game, std::string_view words, const TextSpot& spot);

}  // namespace games
