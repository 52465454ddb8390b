/*
 * Replays the recorded paths of a Graphics into cairo, either to test a point or to paint pixels.
 * Both public methods pass each path through trace() and use the same even-odd rule, caps and
 * joins, so a hole left unpainted by overlapping outlines takes no fill hit either. They differ in
 * transform: hits() works in plain local units, rasterise() maps `area` onto the surface.
 */
#include "runtime/display/GraphicsPainter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "runtime/display/CairoImage.h"
#include "runtime/display/Graphics.h"

namespace runtime {

namespace {

double channel(std::uint32_t rgb, int shift)
{
    // For 0xFF8000, shift 16 gives 1.0, shift 8 gives 128 / 255, about 0.502, and shift 0 gives 0.
    return ((rgb >> shift) & 0xFF) / 255.0;
}

void setSource(cairo_t* cairo, const Fill& fill)
{
    if (const auto* solid = std::get_if<SolidFill>(&fill)) {
        cairo_set_source_rgba(cairo, channel(solid->rgb, 16), channel(solid->rgb, 8), channel(solid->rgb, 0),
                              solid->alpha);
        return;
    }
    const auto& gradient = std::get<Gradient>(fill);
    cairo_pattern_t* pattern =
        gradient.kind == GradientKind::Linear
            ? cairo_pattern_create_linear(gradient.start.x, gradient.start.y, gradient.end.x, gradient.end.y)
            : cairo_pattern_create_radial(gradient.start.x, gradient.start.y, 0, gradient.start.x, gradient.start.y,
                                          gradient.radius);
    for (const auto& stop : gradient.stops) {
        cairo_pattern_add_color_stop_rgba(pattern, stop.offset, channel(stop.rgb, 16), channel(stop.rgb, 8),
                                          channel(stop.rgb, 0), stop.alpha);
    }
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    // The pattern is tied to the transform in force at this call, so scaling and translation must
    // be set before. The context takes its own reference, which is why ours can be dropped right
    // after.
    cairo_set_source(cairo, pattern);
    cairo_pattern_destroy(pattern);
}

void trace(cairo_t* cairo, const Graphics::Path& path)
{
    // Filling and stroking below preserve the path, so without this reset each path would be added
    // to the ones before it.
    cairo_new_path(cairo);
    for (const auto& segment : path.segments) {
        const Point* p = segment.points;
        switch (segment.step) {
        case Graphics::Step::Move:
            cairo_move_to(cairo, p[0].x, p[0].y);
            break;
        case Graphics::Step::Line:
            cairo_line_to(cairo, p[0].x, p[0].y);
            break;
        case Graphics::Step::Cubic:
            cairo_curve_to(cairo, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
            break;
        case Graphics::Step::Close:
            cairo_close_path(cairo);
            break;
        }
    }
}

}  // namespace

bool GraphicsPainter::hits(const Graphics& graphics, Point p)
{
    // One pixel is enough, as cairo's fill and stroke tests are pure geometry and ignore the
    // surface's size.
    const CairoSurface surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)};
    const Cairo probe{cairo_create(surface.get())};
    cairo_t* cairo = probe.get();
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    for (const auto& path : graphics.paths()) {
        trace(cairo, path);
        // Alpha plays no part, so a fully transparent fill still takes the hit.
        if (path.fill && cairo_in_fill(cairo, p.x, p.y)) {
            return true;
        }
        if (path.line) {
            cairo_set_line_width(cairo, std::max(path.line->thickness, 1.0));
            cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
            if (cairo_in_stroke(cairo, p.x, p.y)) {
                return true;
            }
        }
    }
    return false;
}

Image GraphicsPainter::rasterise(const Graphics& graphics, const Rect& area, double scale)
{
    // Rounding up keeps a partly covered last pixel: a width of 10.2 at scale 2 gives 21 pixels.
    const int width = std::max(1, static_cast<int>(std::ceil(area.width * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(area.height * scale)));
    const CairoSurface surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
    const Cairo drawing{cairo_create(surface.get())};
    cairo_t* cairo = drawing.get();
    // Cairo applies the later call to points first, so the area's origin is taken off before
    // scaling. With area.x at 10 and scale 2, x = 15 lands on pixel 10; swapped, it would land on
    // 20.
    cairo_scale(cairo, scale, scale);
    cairo_translate(cairo, -area.x, -area.y);
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    for (const auto& path : graphics.paths()) {
        trace(cairo, path);
        if (path.fill) {
            setSource(cairo, *path.fill);
            // The path is kept for the outline, which goes on top and covers the fill's edge with
            // its inner half.
            cairo_fill_preserve(cairo);
        }
        if (path.line) {
            // A hairline stays one pixel wide at any scale.
            const double thickness = path.line->thickness > 0 ? path.line->thickness : 1 / scale;
            cairo_set_line_width(cairo, thickness);
            setSource(cairo, SolidFill{path.line->rgb, path.line->alpha});
            cairo_stroke_preserve(cairo);
        }
    }
    return imageFromSurface(surface.get());
}

}  // namespace runtime
