#pragma once
/// Points, rectangles and 2D affine matrices in stage units (y grows downwards, angles clockwise in degrees).

#include <algorithm>
#include <cmath>

namespace runtime {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    Point operator*(double k) const { return {x * k, y * k}; }
    double length() const { return std::hypot(x, y); }
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
    Point center() const { return {x + width / 2, y + height / 2}; }

    /// The smallest rectangle holding both; an empty one adds nothing.
    Rect united(const Rect& o) const
    {
        if (empty()) {
            return o;
        }
        if (o.empty()) {
            return *this;
        }
        const double l = std::min(x, o.x);
        const double t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }

    Rect intersected(const Rect& o) const
    {
        const double l = std::max(x, o.x);
        const double t = std::max(y, o.y);
        const double r = std::min(right(), o.right());
        const double b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t) {
            return {};
        }
        return {l, t, r - l, b - t};
    }

    Rect inflated(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
};

/// Whole-pixel rectangle of a surface or texture.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
    bool empty() const { return width <= 0 || height <= 0; }

    /// The pixels in both; an empty rectangle when they do not meet.
    PixelRect intersected(const PixelRect& o) const
    {
        const int l = std::max(x, o.x);
        const int t = std::max(y, o.y);
        const int r = std::min(x + width, o.x + o.width);
        const int b = std::min(y + height, o.y + o.height);
        if (r <= l || b <= t) {
            return {};
        }
        return {l, t, r - l, b - t};
    }

    /// This rectangle with `by` more pixels on every side.
    PixelRect grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

    /// The pixels that `r` touches, rounded outwards.
    static PixelRect covering(const Rect& r)
    {
        const int l = static_cast<int>(std::floor(r.x));
        const int t = static_cast<int>(std::floor(r.y));
        const int rr = static_cast<int>(std::ceil(r.right()));
        const int b = static_cast<int>(std::ceil(r.bottom()));
        return {l, t, rr - l, b - t};
    }
};

/// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    bool operator==(const Matrix&) const = default;

    /// Scale, then rotate (degrees, clockwise), then translate: how a display object places its content.
    static Matrix compose(double x, double y, double scaleX, double scaleY, double rotationDegrees)
    {
        const double r = rotationDegrees * M_PI / 180.0;
        const double cs = std::cos(r);
        const double sn = std::sin(r);
        return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

    /// This matrix applied after `inner`: (this * inner)(p) = this(inner(p)).
    Matrix operator*(const Matrix& inner) const
    {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// Bounding box of a transformed rectangle.
    Rect apply(const Rect& r) const
    {
        if (r.empty()) {
            return {};
        }
        const Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}), apply(Point{r.x, r.bottom()}),
                            apply(Point{r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }

    double determinant() const { return a * d - b * c; }

    Matrix inverted() const
    {
        const double det = determinant();
        if (det == 0) {
            return {0, 0, 0, 0, 0, 0};
        }
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    /// How many units of the outer space one unit of this space covers, at most (for choosing raster sizes).
    double maxScale() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }
};

}  // namespace runtime
