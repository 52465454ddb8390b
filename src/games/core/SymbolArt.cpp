/*
 * Looks a symbol up by name before building it, so that an unknown name gives null.
 */
#include "games/core/SymbolArt.h"

#include "runtime/modules/Symbols.h"

namespace games {

runtime::Ref<runtime::Sprite> spriteOf(runtime::Symbols& symbols, std::string_view name)
{
    const runtime::Symbol* symbol = symbols.module().symbols().find(name);
    if (!symbol) {
        return nullptr;
    }
    if (std::holds_alternative<runtime::SpriteSymbol>(*symbol)) {
        return symbols.sprite(name);
    }
    auto sprite = runtime::make<runtime::Sprite>();
    runtime::Ref<runtime::DisplayObject> art = symbols.build(name);
    if (art) {
        // The art is moved back by its origin: with an origin of (10, 20), art at (0, 0) goes to
        // (-10, -20), which puts the origin on the sprite's own.
        const runtime::Point origin = symbols.origin(name);
        art->setPosition(art->x() - origin.x, art->y() - origin.y);
        sprite->addChild(art);
    }
    return sprite;
}

runtime::Ref<runtime::Picture> pictureOf(runtime::Symbols& symbols, std::string_view name)
{
    if (!symbols.module().symbols().findAs<runtime::PictureSymbol>(name)) {
        return nullptr;
    }
    return symbols.picture(name);
}

}  // namespace games
