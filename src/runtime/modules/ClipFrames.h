#pragma once
/// Turns a clip symbol into the frames that the display's `Clip` plays: a frame that holds for n frames becomes n
/// frames showing the same objects, and a tweened placement glides across the frames of the hold before it. The
/// objects themselves come from `makePart`, so this works without a stage.

#include <functional>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/modules/SymbolDefinitions.h"

namespace runtime {

/// How one part of a clip frame is made and where its origin is.
struct ClipPart {
    std::function<Ref<DisplayObject>()> make;
    /// For a placement: the placed symbol's origin. Rects and texts place themselves.
    Point origin;
};

/// The frames of `clip`. `makePart` is asked once for each part of each of its frames.
std::vector<FrameDescription> clipFrames(const ClipSymbol& clip,
                                         const std::function<ClipPart(const SymbolPart& part)>& makePart);

}  // namespace runtime
