/*
 * Walks the asset list once and adds symbol names to the caller's `PicturesAhead`: `up` and `down`
 * for a switch, `name` for anything else.
 */
#include "games/core/LayoutPictures.h"

#include "games/core/AssetTypes.h"

namespace games {

void readyLayoutPictures(runtime::Symbols& symbols, const AssetList& assets, runtime::PicturesAhead& into)
{
    for (const AssetEntry& asset : assets.entries()) {
        if (asset.type == AssetTypes::SWITCH_BUTTON) {
            into.add(symbols, asset.up);
            into.add(symbols, asset.down);
        } else {
            into.add(symbols, asset.name);
        }
    }
}

}  // namespace games
