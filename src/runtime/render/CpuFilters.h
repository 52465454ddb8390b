#pragma once
/// The filters on the CPU, over premultiplied images: the software back end's filters and the reference that
/// the GL back end is held to. Each step mirrors one draw of the GL back end, and rounds to bytes where it does.

#include "runtime/render/Filter.h"
#include "runtime/render/FilterMath.h"
#include "runtime/render/Image.h"

namespace runtime {

/// `input` blurred by `plan`; pixel (0, 0) of the result is the blurred image at `frame`'s corner, in the input's
/// pixels. With `alphaOnly`, only alpha is blurred and the colour is left transparent.
Image blurredOnCpu(const Image& input, const BlurPlan& plan, PixelRect frame, bool alphaOnly);

/// `input` with one filter applied at `pixelScale`; it grows by `pixelMarginOf(filter, pixelScale)`.
Image filteredOnCpu(const Image& input, const Filter& filter, double pixelScale);

/// Where a blur is kept while a glow or shadow is laid from it: its whole reach and a transparent pixel more,
/// so that reading it between pixels at its border blends towards nothing. In the input's pixels.
PixelRect shadowWorkFrame(int inputWidth, int inputHeight, const BlurPlan& plan);

}  // namespace runtime
