#pragma once
/// The words of findable items: how a panel writes them, and the word a symbol name carries for the game whose
/// layouts give no words of their own.

#include <string>
#include <string_view>
#include <vector>

namespace games {

/// The text in lower case. Letters of the Latin alphabets our words use (ASCII and Latin-1) are lowered; others
/// are kept as they are.
std::string lowerCase(std::string_view text);

/// The word a symbol name stands for: what comes before its first "_item", underscores read as blanks
/// ("rocking_horse_item_4" is "rocking horse"). A name without the marker is read whole.
std::string wordOfSymbol(std::string_view symbol);

/// The text cut into its characters (UTF-8 sequences), so that a letter is never torn apart.
std::vector<std::string> charactersOf(std::string_view text);

}  // namespace games
