#pragma once
/// The two ways screens take art from the module's symbols besides building a symbol as it is: any symbol as a
/// sprite that can take input (a picture put down by its origin), and a picture's data for a widget to show.

#include <string_view>

#include "runtime/display/Picture.h"
#include "runtime/display/Sprite.h"

namespace runtime {
class Symbols;
}  // namespace runtime

namespace games {

/// A new sprite of symbol `name`: a sprite symbol as built, any other kind inside a sprite of its own, a picture
/// placed so that its origin lies at the sprite's. Null when there is no such symbol.
runtime::Ref<runtime::Sprite> spriteOf(runtime::Symbols& symbols, std::string_view name);

/// The picture data of picture symbol `name`; null, and nothing told, when there is none (a button may be made of
/// its labels alone).
runtime::Ref<runtime::Picture> pictureOf(runtime::Symbols& symbols, std::string_view name);

}  // namespace games
