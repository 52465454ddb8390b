#pragma once
/// The effects of the hidden-object rooms that draw the most from one frame to the next: a zoomed room dragged
/// about, a torch dragged over a dark room, and the blur that ends a room.

#include "bench/EffectFrames.h"
#include "bench/ProbeOptions.h"

namespace bench {

/// Ashgrove's first room zoomed and dragged around a circle, then all its items found and its ending blurred.
std::vector<EffectTimes> ashgroveRoomEffects(const ProbeOptions& options);
/// Fernhollow's story from its first torch-lit room: the torch dragged around a circle.
EffectTimes torchDrag(const ProbeOptions& options);

}  // namespace bench
