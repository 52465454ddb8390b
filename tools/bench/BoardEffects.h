#pragma once
/// The effects of the mini-games that draw the most from one frame to the next: the cascades of a match-three
/// board after a swap, and the fireworks of a won number board.

#include "bench/EffectFrames.h"
#include "bench/ProbeOptions.h"

namespace bench {

/// Fernhollow's match-three board: swaps that make runs, and every frame until the board is still again.
EffectTimes cascades(const ProbeOptions& options);
/// The two fireworks of a won number board, shaped by Briarstone's logo, over Briarstone's menu, from their
/// start until the last particle has gone.
EffectTimes fireworks(const ProbeOptions& options);

}  // namespace bench
