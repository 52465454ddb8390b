#pragma once
/// Pictures decoded ahead of the frame that first shows them: those that a symbol shows as soon as it is built,
/// started on its module's picture cache's threads and kept, with their pixels, while this holds them. A screen
/// about to come (the one after an ending effect) is readied so, and its first frame only takes ready pixels.
/// Hold it until what is built from the symbols is on a stage; letting go earlier frees what was decoded.

#include <cstddef>
#include <string_view>
#include <vector>

#include "runtime/display/Picture.h"
#include "runtime/modules/SymbolDefinitions.h"
#include "runtime/modules/Symbols.h"

namespace runtime {

class PicturesAhead {
public:
    /// Readies the pictures of symbol `name` of `symbols` that are drawn once it is built: visible placements,
    /// nested, of a clip its first frame and of a button its up state. Hidden parts decode when first drawn, as
    /// they do on a stage. A missing symbol readies nothing.
    void add(Symbols& symbols, std::string_view name);

    /// How many pictures are held, and whether `picture` is one of them.
    std::size_t size() const { return held_.size(); }
    bool holds(const Picture& picture) const;
    /// Lets go of every picture: those that no bitmap on a stage shows drop what was decoded for them.
    void clear();
    ~PicturesAhead() { clear(); }
    PicturesAhead() = default;
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

private:
    void addSymbol(Symbols& symbols, const Symbol& symbol, int depth);
    void addParts(Symbols& symbols, const SymbolParts& parts, int depth);

    std::vector<Ref<Picture>> held_;
};

}  // namespace runtime
