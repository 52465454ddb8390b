/*
 * Records drawing calls as a list of paths, each with its own copy of the fill and line style in
 * force when it began. The shape methods break down into moves, lines, cubics and closes, which go
 * through add() into the path that current() returns. Style calls only set a flag, and the next
 * step then opens a new path at the pen. The recorded paths answer transparent() and bounds()
 * here, while pixel work and exact hit tests go to GraphicsPainter.
 */
#include "runtime/display/Graphics.h"

#include "runtime/display/GraphicsPainter.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace runtime {

namespace {

/// How far the control points of a cubic quarter circle lie along the tangents, per unit of radius.
constexpr double QUARTER_ARC = 0.5522847498307936;

/// Like `Rect::united`, but a rectangle of no size (a point of an unstroked path) still counts.
Rect unite(const Rect& a, const Rect& b)
{
    // A negative width in `a` means that nothing has been gathered yet, as bounds() starts out.
    // Uniting that with the dot {5, 5, 0, 0} gives the dot itself, not a box stretched to the
    // origin.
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
    // No touched() here: a style alone alters nothing drawn, so rasters stay valid. Several style
    // calls in a row lead to one new path, not one each.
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
    // current() has to run before the pen moves, because a new path starts with a move to the pen.
    // With the pen at (0, 0), lineTo(10, 0) after a style change records a move to (0, 0) and a
    // line to (10, 0); in the other order the line would have no length. `points` may hold at most
    // three entries, the size of Segment::points.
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
    // Closing returns to the corner where the rectangle began, but the last line left the pen at
    // the bottom left. Without this, a path opened by a later style change would start from the
    // wrong corner.
    pen_ = {x, y};
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             std::optional<double> ellipseHeight)
{
    // The ellipse sizes are full diameters, and each radius stops at half its side so that
    // opposite corners cannot overlap. For a 100 by 40 rectangle with an ellipse of 60, rx is 30
    // and ry is 20, which leaves the upright sides no straight part.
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
    // The version grows before the callback, so an owner that compares versions there sees the new
    // one. A shape calls this once per step, five times for drawRect(), so the callback can run
    // while the shape is half recorded.
    ++version_;
    if (changed_) {
        changed_();
    }
}

bool Graphics::transparent() const
{
    const auto clearFill = [](const Fill& fill) {
        if (const auto* solid = std::get_if<SolidFill>(&fill)) {
            return solid->alpha <= 0;
        }
        const auto& stops = std::get<Gradient>(fill).stops;
        return std::all_of(stops.begin(), stops.end(), [](const GradientStop& stop) { return stop.alpha <= 0; });
    };
    // A path with neither fill nor line counts as transparent, and so does a gradient without
    // stops or a drawing without paths.
    return std::all_of(paths_.begin(), paths_.end(), [&](const Path& path) {
        return (!path.fill || clearFill(*path.fill)) && (!path.line || path.line->alpha <= 0);
    });
}

Rect Graphics::bounds() const
{
    Rect result{0, 0, -1, -1};
    for (const auto& path : paths_) {
        // Round caps and joins reach no further than half the thickness. The floor of 1 matches
        // the stroke width in GraphicsPainter::hits(); if it were smaller here, the box test in
        // hits() would refuse points on a thin line's edge.
        const double reach = path.line ? std::max(path.line->thickness, 1.0) / 2 : 0;
        const auto& segments = path.segments;
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const Segment& segment = segments[i];
            // A move counts only where drawing follows it; control points bound their curves, a little generously.
            const bool drawingFollows =
                i + 1 < segments.size() && segments[i + 1].step != Step::Move && segments[i + 1].step != Step::Close;
            // This also drops the move that current() puts first when a shape moves away at once:
            // drawRect(50, 50, 10, 10) on a fresh drawing with no line gives {50, 50, 10, 10},
            // without the pen's (0, 0).
            int count = 0;
            switch (segment.step) {
            case Step::Move:
                count = drawingFollows ? 1 : 0;
                break;
            case Step::Line:
                count = 1;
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

bool Graphics::hits(Point p) const
{
    // The box test comes first because the painter sets up a cairo context and retraces paths for
    // each question.
    return !paths_.empty() && bounds().contains(p) && GraphicsPainter::hits(*this, p);
}

Image Graphics::rasterise(const Rect& area, double scale) const
{
    return GraphicsPainter::rasterise(*this, area, scale);
}

}  // namespace runtime
