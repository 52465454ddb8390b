#pragma once
/// The maths of the filters in target pixels, written once for the CPU and GL back ends so that both draw the
/// same: box kernels and their passes, how far each filter reaches, how a glow or drop shadow is laid against
/// what it decorates, and a colour matrix in unit terms.

#include <vector>

#include "runtime/render/Filter.h"
#include "runtime/render/Geometry.h"
#include "runtime/render/PixelMath.h"

namespace runtime {

/// The widest box, in taps on either side of the centre, that one pass blurs with; wider ones are narrowed.
inline constexpr int kMaxBlurRadius = 64;

/// A box of fractional width sampled at whole pixels: each tap weighs the share of the box that covers it, so
/// the taps within `radius` weigh `inner` and the two at `radius` weigh `edge`. A blur that tweens through
/// fractional widths thus grows smoothly instead of in steps.
struct BoxKernel {
    int radius = 0;
    float inner = 1;
    float edge = 1;

    /// The box `pixels` wide; one pixel or less leaves the image as it is.
    static BoxKernel ofWidth(double pixels);
    bool identity() const { return radius == 0; }
};

enum class BlurAxis { Horizontal, Vertical };

struct BlurPass {
    BlurAxis axis = BlurAxis::Horizontal;
    BoxKernel kernel;
};

/// A box blur repeated `passes` times in each direction, which approaches a gaussian from the third pass on.
struct BlurPlan {
    BoxKernel x;
    BoxKernel y;
    int passes = 0;

    static BlurPlan of(double blurX, double blurY, int quality, double pixelScale);
    bool identity() const { return passes == 0 || (x.identity() && y.identity()); }
    /// How many pixels beyond its input the blurred image can be other than transparent.
    int reachX() const { return passes * x.radius; }
    int reachY() const { return passes * y.radius; }
    /// The passes in the order both back ends run them; a single identity pass when nothing blurs, so that the
    /// result is always a fresh image.
    std::vector<BlurPass> steps() const;
};

/// Whole pixels that a filter adds around its input.
struct PixelMargin {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const PixelMargin&) const = default;
};

/// What `marginOf` says of one filter, rounded outwards to pixels at `pixelScale`.
PixelMargin pixelMarginOf(const Filter& filter, double pixelScale);

/// How the shade (the tinted blurred alpha) and the object make the result.
enum class ShadowComposite {
    Behind,       // the shade under the object
    Knockout,     // the shade where the object is not, without the object
    Alone,        // the shade alone, object hidden
    Inside,       // the inverse shade within the object, over it
    InsideAlone,  // the inverse shade within the object, without the object
};

/// A glow or a drop shadow: a copy of the blurred alpha, shifted, strengthened and tinted. An inner one shades
/// where the shifted, blurred object is not, within the object.
struct ShadowPlan {
    BlurPlan blur;
    Point offset;  // pixels from the object to its shade
    Color4 color;  // premultiplied colour of full cover
    float strength = 1;
    ShadowComposite composite = ShadowComposite::Behind;

    static ShadowPlan of(const GlowFilter& glow, double pixelScale);
    static ShadowPlan of(const DropShadowFilter& shadow, double pixelScale);
    bool inner() const { return composite == ShadowComposite::Inside || composite == ShadowComposite::InsideAlone; }
    /// The result for one pixel of the object (premultiplied) where the blurred alpha under the shade is
    /// `blurredAlpha`. The GL back end's shader is the same formula.
    Color4 combine(Color4 object, float blurredAlpha) const;
};

/// A colour matrix on plain colour in 0..1: out = rows * (r, g, b, a) + offset, then clamped.
struct ColorMatrixPlan {
    float rows[4][4] = {};
    float offset[4] = {};

    static ColorMatrixPlan of(const ColorMatrixFilter& filter);
    /// On a premultiplied pixel, which is straightened first and premultiplied again after.
    Color4 apply(Color4 pixel) const;
};

}  // namespace runtime
