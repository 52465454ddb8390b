#include "runtime/display/Graphics.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace runtime {

namespace {

/// How far the control points of a cubic quarter circle lie along the tangents, per unit of radius.
constexpr double QUARTER_ARC = 0.5522847498307936;

double channel(std::uint32_t rgb, int shift)
{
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
    cairo_set_source(cairo, pattern);
    cairo_pattern_destroy(pattern);
}

struct CairoSurface {
    cairo_surface_t* surface;
    cairo_t* cairo;

    CairoSurface(int width, int height)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cairo(cairo_create(surface))
    {
    }
    ~CairoSurface()
    {
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
    }
    CairoSurface(const CairoSurface&) = delete;
    CairoSurface& operator=(const CairoSurface&) = delete;
};

/// Like `Rect::united`, but a rectangle of no size (a point of an unstroked path) still counts.
Rect unite(const Rect& a, const Rect& b)
{
    if (a.width < 0) {
        return b;
    }
    const double left = std::min(a.x, b.x);
    const double top = std::min(a.y, b.y);
    return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

}  // namespace

void Graphics::clear()
{
    paths_.clear();
    fill_.reset();
    line_.reset();
    styleChanged_ = true;
    pen_ = {};
    touched();
}

void Graphics::beginFill(std::uint32_t rgb, double alpha)
{
    fill_ = SolidFill{rgb, alpha};
    startStyle();
}

void Graphics::beginGradientFill(Gradient gradient)
{
    fill_ = std::move(gradient);
    startStyle();
}

void Graphics::endFill()
{
    fill_.reset();
    startStyle();
}

void Graphics::lineStyle(double thickness, std::uint32_t rgb, double alpha)
{
    line_ = LineStyle{thickness, rgb, alpha};
    startStyle();
}

void Graphics::noLine()
{
    line_.reset();
    startStyle();
}

void Graphics::startStyle()
{
    styleChanged_ = true;
}

Graphics::Path& Graphics::current()
{
    if (styleChanged_ || paths_.empty()) {
        Path path;
        path.fill = fill_;
        path.line = line_;
        // Drawing goes on from where the pen stands.
        path.segments.push_back({Step::Move, {pen_}});
        paths_.push_back(std::move(path));
        styleChanged_ = false;
    }
    return paths_.back();
}

void Graphics::add(Step step, std::initializer_list<Point> points)
{
    Segment segment{step, {}};
    std::copy(points.begin(), points.end(), segment.points);
    current().segments.push_back(segment);
    if (points.size() > 0) {
        pen_ = *(points.end() - 1);
    }
    touched();
}

void Graphics::moveTo(double x, double y)
{
    add(Step::Move, {{x, y}});
}

void Graphics::lineTo(double x, double y)
{
    add(Step::Line, {{x, y}});
}

void Graphics::curveTo(double controlX, double controlY, double x, double y)
{
    add(Step::Quad, {{controlX, controlY}, {x, y}});
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y)
{
    add(Step::Cubic, {{c1x, c1y}, {c2x, c2y}, {x, y}});
}

void Graphics::drawRect(double x, double y, double width, double height)
{
    moveTo(x, y);
    lineTo(x + width, y);
    lineTo(x + width, y + height);
    lineTo(x, y + height);
    add(Step::Close, {});
    pen_ = {x, y};
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             std::optional<double> ellipseHeight)
{
    const double rx = std::min(ellipseWidth / 2, width / 2);
    const double ry = std::min(ellipseHeight.value_or(ellipseWidth) / 2, height / 2);
    if (rx <= 0 || ry <= 0) {
        drawRect(x, y, width, height);
        return;
    }
    const double kx = rx * QUARTER_ARC;
    const double ky = ry * QUARTER_ARC;
    const double r = x + width;
    const double b = y + height;
    moveTo(x + rx, y);
    lineTo(r - rx, y);
    cubicCurveTo(r - rx + kx, y, r, y + ry - ky, r, y + ry);
    lineTo(r, b - ry);
    cubicCurveTo(r, b - ry + ky, r - rx + kx, b, r - rx, b);
    lineTo(x + rx, b);
    cubicCurveTo(x + rx - kx, b, x, b - ry + ky, x, b - ry);
    lineTo(x, y + ry);
    cubicCurveTo(x, y + ry - ky, x + rx - kx, y, x + rx, y);
    add(Step::Close, {});
}

void Graphics::drawCircle(double x, double y, double radius)
{
    drawEllipse(x - radius, y - radius, radius * 2, radius * 2);
}

void Graphics::drawEllipse(double x, double y, double width, double height)
{
    const double rx = width / 2;
    const double ry = height / 2;
    const double cx = x + rx;
    const double cy = y + ry;
    const double kx = rx * QUARTER_ARC;
    const double ky = ry * QUARTER_ARC;
    moveTo(cx + rx, cy);
    cubicCurveTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    cubicCurveTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    cubicCurveTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    cubicCurveTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    add(Step::Close, {});
}

void Graphics::touched()
{
    ++version_;
    if (changed_) {
        changed_();
    }
}

Rect Graphics::bounds() const
{
    Rect result{0, 0, -1, -1};
    for (const auto& path : paths_) {
        const double reach = path.line ? std::max(path.line->thickness, 1.0) / 2 : 0;
        const auto& segments = path.segments;
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const Segment& segment = segments[i];
            // A move counts only where drawing follows it; control points bound their curves, a little generously.
            const bool drawingFollows =
                i + 1 < segments.size() && segments[i + 1].step != Step::Move && segments[i + 1].step != Step::Close;
            int count = 0;
            switch (segment.step) {
            case Step::Move:
                count = drawingFollows ? 1 : 0;
                break;
            case Step::Line:
                count = 1;
                break;
            case Step::Quad:
                count = 2;
                break;
            case Step::Cubic:
                count = 3;
                break;
            case Step::Close:
                count = 0;
                break;
            }
            for (int k = 0; k < count; ++k) {
                const Point p = segment.points[k];
                const Rect dot{p.x - reach, p.y - reach, 2 * reach, 2 * reach};
                result = unite(result, dot);
            }
        }
    }
    return result.width < 0 ? Rect{} : result;
}

void Graphics::trace(cairo_t* cairo, const Path& path) const
{
    cairo_new_path(cairo);
    for (const auto& segment : path.segments) {
        const Point* p = segment.points;
        switch (segment.step) {
        case Step::Move:
            cairo_move_to(cairo, p[0].x, p[0].y);
            break;
        case Step::Line:
            cairo_line_to(cairo, p[0].x, p[0].y);
            break;
        case Step::Quad: {
            // Cairo knows cubic curves only; a quadratic one is the cubic with control points two thirds along.
            double x0 = 0, y0 = 0;
            cairo_get_current_point(cairo, &x0, &y0);
            cairo_curve_to(cairo, x0 + 2.0 / 3 * (p[0].x - x0), y0 + 2.0 / 3 * (p[0].y - y0),
                           p[1].x + 2.0 / 3 * (p[0].x - p[1].x), p[1].y + 2.0 / 3 * (p[0].y - p[1].y), p[1].x, p[1].y);
            break;
        }
        case Step::Cubic:
            cairo_curve_to(cairo, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
            break;
        case Step::Close:
            cairo_close_path(cairo);
            break;
        }
    }
}

bool Graphics::hits(Point p) const
{
    if (paths_.empty() || !bounds().contains(p)) {
        return false;
    }
    CairoSurface probe(1, 1);
    cairo_set_fill_rule(probe.cairo, CAIRO_FILL_RULE_EVEN_ODD);
    for (const auto& path : paths_) {
        trace(probe.cairo, path);
        if (path.fill && cairo_in_fill(probe.cairo, p.x, p.y)) {
            return true;
        }
        if (path.line) {
            cairo_set_line_width(probe.cairo, std::max(path.line->thickness, 1.0));
            cairo_set_line_cap(probe.cairo, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(probe.cairo, CAIRO_LINE_JOIN_ROUND);
            if (cairo_in_stroke(probe.cairo, p.x, p.y)) {
                return true;
            }
        }
    }
    return false;
}

Image Graphics::rasterise(const Rect& area, double scale) const
{
    const int width = std::max(1, static_cast<int>(std::ceil(area.width * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(area.height * scale)));
    CairoSurface target(width, height);
    cairo_t* cairo = target.cairo;
    cairo_scale(cairo, scale, scale);
    cairo_translate(cairo, -area.x, -area.y);
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    for (const auto& path : paths_) {
        trace(cairo, path);
        if (path.fill) {
            setSource(cairo, *path.fill);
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
    cairo_surface_flush(target.surface);

    Image image(width, height);
    const unsigned char* data = cairo_image_surface_get_data(target.surface);
    const int stride = cairo_image_surface_get_stride(target.surface);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            // Both are premultiplied; cairo keeps a pixel as one native word 0xAARRGGBB.
            const std::uint32_t pixel = row[x];
            image.at(x, y) = Rgba{static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                                  static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 24)};
        }
    }
    return image;
}

}  // namespace runtime
