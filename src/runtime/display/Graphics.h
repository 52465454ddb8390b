#pragma once
/// Vector drawing of a shape or sprite: paths of lines and curves, rectangles, rounded rectangles, circles and
/// ellipses, filled with a solid colour or a linear or radial gradient and outlined in a line style. It is
/// rasterised with cairo into a texture at the pixel scale it is drawn at (see `GraphicsRaster`).

#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "runtime/render/Geometry.h"
#include "runtime/render/Image.h"

namespace runtime {

struct GradientStop {
    double offset = 0;  // 0 to 1 along the gradient
    std::uint32_t rgb = 0;
    double alpha = 1;

    bool operator==(const GradientStop&) const = default;
};

enum class GradientKind { Linear, Radial };

/// A linear gradient runs from `start` to `end`; a radial one spreads from `start` out to `radius`.
struct Gradient {
    GradientKind kind = GradientKind::Linear;
    std::vector<GradientStop> stops;
    Point start;
    Point end;
    double radius = 0;

    bool operator==(const Gradient&) const = default;
};

struct SolidFill {
    std::uint32_t rgb = 0;
    double alpha = 1;

    bool operator==(const SolidFill&) const = default;
};

using Fill = std::variant<SolidFill, Gradient>;

/// Lines have round caps and joins; a thickness of 0 is a hairline of one pixel.
struct LineStyle {
    double thickness = 1;
    std::uint32_t rgb = 0;
    double alpha = 1;

    bool operator==(const LineStyle&) const = default;
};

class Graphics {
public:
    /// `changed` runs after every change, so that the owner redraws.
    explicit Graphics(std::function<void()> changed = {}) : changed_(std::move(changed)) {}

    void clear();
    void beginFill(std::uint32_t rgb, double alpha = 1);
    void beginGradientFill(Gradient gradient);
    void endFill();
    void lineStyle(double thickness, std::uint32_t rgb = 0, double alpha = 1);
    /// No outline from here on.
    void noLine();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void drawRect(double x, double y, double width, double height);
    /// Corners rounded by ellipses of the given size (the height defaults to the width).
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       std::optional<double> ellipseHeight = std::nullopt);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);

    bool empty() const { return paths_.empty(); }
    /// Whether every fill and outline is fully transparent: the drawing takes hits but shows nothing.
    bool transparent() const;
    /// What the drawing covers, outlines included.
    Rect bounds() const;
    /// Whether a point lies on a fill or an outline.
    bool hits(Point p) const;
    /// The pixels of `area` (local units) at `scale` pixels per unit.
    Image rasterise(const Rect& area, double scale) const;
    /// Grows with every change; a raster made at another version is stale.
    std::uint64_t version() const { return version_; }

    /// The drawing as recorded: a path for each run of one fill and line style.
    enum class Step { Move, Line, Cubic, Close };
    struct Segment {
        Step step = Step::Move;
        Point points[3];  // a line's end; a cubic's two controls and end
    };
    struct Path {
        std::optional<Fill> fill;
        std::optional<LineStyle> line;
        std::vector<Segment> segments;
    };
    const std::vector<Path>& paths() const { return paths_; }

private:
    /// The path that drawing goes into now, started afresh when the fill or line style changed.
    Path& current();
    void add(Step step, std::initializer_list<Point> points);
    void startStyle();
    void touched();

    std::vector<Path> paths_;
    std::optional<Fill> fill_;
    std::optional<LineStyle> line_;
    bool styleChanged_ = true;
    Point pen_;
    std::uint64_t version_ = 0;
    std::function<void()> changed_;
};

}  // namespace runtime
