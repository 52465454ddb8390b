#pragma once
/// Readies the pictures that a screen's asset list shows as soon as the screen is built, decoding them ahead of
/// the frame that brings it: the symbol of every asset, and both faces of a switch.

#include "games/core/AssetList.h"
#include "runtime/modules/PicturesAhead.h"
#include "runtime/modules/Symbols.h"

namespace games {

void readyLayoutPictures(runtime::Symbols& symbols, const AssetList& assets, runtime::PicturesAhead& into);

}  // namespace games
