/*
 * Walks a symbol's definition down to the pictures it shows, starts their decoding and keeps a
 * reference to each. `addSymbol` and `addParts` call each other, one level deeper for each
 * placement, until they reach pictures or the depth limit.
 */
#include "runtime/modules/PicturesAhead.h"

#include <algorithm>
#include <variant>

namespace runtime {

void PicturesAhead::add(Symbols& symbols, std::string_view name)
{
    if (const Symbol* symbol = symbols.module().symbols().find(name)) {
        addSymbol(symbols, *symbol, 0);
    }
}

bool PicturesAhead::holds(const Picture& picture) const
{
    return std::any_of(held_.begin(), held_.end(), [&](const Ref<Picture>& held) { return held.get() == &picture; });
}

void PicturesAhead::clear()
{
    for (const auto& picture : held_) {
        // Released while `held_` still keeps the picture alive for the call.
        picture->releaseAheadUnlessShown();
    }
    held_.clear();
}

void PicturesAhead::addSymbol(Symbols& symbols, const Symbol& symbol, int depth)
{
    // A loop of symbols is told of when the module opens; here it only has to end.
    if (depth > Symbols::MAX_DEPTH) {
        return;
    }
    if (const auto* picture = std::get_if<PictureSymbol>(&symbol)) {
        auto shown = symbols.picture(picture->name);
        // A picture placed several times is started and held once.
        if (shown && std::find(held_.begin(), held_.end(), shown) == held_.end()) {
            shown->decodeAhead();
            held_.push_back(std::move(shown));
        }
    } else if (const auto* sprite = std::get_if<SpriteSymbol>(&symbol)) {
        addParts(symbols, sprite->parts, depth);
    } else if (const auto* clip = std::get_if<ClipSymbol>(&symbol)) {
        // An empty clip has no `front()` to read.
        if (!clip->frames.empty()) {
            addParts(symbols, clip->frames.front().parts, depth);
        }
    } else {
        // Only a button is left here, so `std::get` cannot throw; a new kind of symbol needs its
        // own branch above.
        addParts(symbols, std::get<ButtonSymbol>(symbol).up, depth);
    }
}

void PicturesAhead::addParts(Symbols& symbols, const SymbolParts& parts, int depth)
{
    for (const SymbolPart& part : parts) {
        const auto* placement = std::get_if<Placement>(&part);
        // Rectangles and texts give null here; a hidden placement leaves out everything nested in
        // it.
        if (!placement || !placement->visible) {
            continue;
        }
        if (const Symbol* symbol = symbols.module().symbols().find(placement->symbol)) {
            addSymbol(symbols, *symbol, depth + 1);
        }
    }
}

}  // namespace runtime
