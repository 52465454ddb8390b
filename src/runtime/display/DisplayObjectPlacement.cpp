// Where a display object stands in its parent and how it shows: position, scale, rotation, size, matrix,
// opacity, visibility, colour and filters. Each change marks what the next frame must draw again.
#include <cmath>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/FilterCache.h"

namespace runtime {

namespace {

/// Degrees in the range above -180 up to 180.
double normalisedDegrees(double degrees)
{
    double turned = std::fmod(degrees, 360.0);
    if (turned > 180) {
        turned -= 360;
    } else if (turned <= -180) {
        turned += 360;
    }
    return turned;
}

}  // namespace

void DisplayObject::setX(double x)
{
    setPosition(x, y_);
}

void DisplayObject::setY(double y)
{
    setPosition(x_, y);
}

void DisplayObject::setPosition(double x, double y)
{
    if (x == x_ && y == y_) {
        return;
    }
    x_ = x;
    y_ = y;
    markChanged(Change::Placement);
}

void DisplayObject::setScaleX(double s)
{
    if (s != scaleX_) {
        scaleX_ = s;
        markChanged(Change::Placement);
    }
}

void DisplayObject::setScaleY(double s)
{
    if (s != scaleY_) {
        scaleY_ = s;
        markChanged(Change::Placement);
    }
}

void DisplayObject::setScale(double s)
{
    setScaleX(s);
    setScaleY(s);
}

void DisplayObject::setRotation(double degrees)
{
    const double normalised = normalisedDegrees(degrees);
    if (normalised != rotation_) {
        rotation_ = normalised;
        markChanged(Change::Placement);
    }
}

void DisplayObject::setAlpha(double alpha)
{
    if (alpha != alpha_) {
        alpha_ = alpha;
        markChanged(Change::Placement);
    }
}

void DisplayObject::setVisible(bool visible)
{
    if (visible != visible_) {
        visible_ = visible;
        markChanged(Change::Placement);
    }
}

double DisplayObject::width() const
{
    return boundsThrough(matrix()).width;
}

double DisplayObject::height() const
{
    return boundsThrough(matrix()).height;
}

void DisplayObject::setWidth(double width)
{
    // Without rotation the local width maps straight to the scale; turned, the current share is scaled instead.
    const Rect local = boundsThrough(Matrix{});
    if (rotation_ == 0 && local.width > 0) {
        setScaleX(width / local.width);
        return;
    }
    const double current = this->width();
    if (current > 0) {
        setScaleX(scaleX_ * width / current);
    }
}

void DisplayObject::setHeight(double height)
{
    const Rect local = boundsThrough(Matrix{});
    if (rotation_ == 0 && local.height > 0) {
        setScaleY(height / local.height);
        return;
    }
    const double current = this->height();
    if (current > 0) {
        setScaleY(scaleY_ * height / current);
    }
}

Matrix DisplayObject::matrix() const
{
    // Most objects are not turned: they need no sine and cosine, which drawing and hit tests ask for constantly.
    if (rotation_ == 0) {
        return {scaleX_, 0, 0, scaleY_, x_, y_};
    }
    return Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_);
}

void DisplayObject::setMatrix(const Matrix& m)
{
    const double sx = std::hypot(m.a, m.b);
    double sy = std::hypot(m.c, m.d);
    // A mirrored matrix keeps its rotation and flips the vertical scale.
    if (m.determinant() < 0) {
        sy = -sy;
    }
    const double degrees = sx == 0 ? 0 : std::atan2(m.b, m.a) * 180.0 / M_PI;
    if (m.tx == x_ && m.ty == y_ && sx == scaleX_ && sy == scaleY_ && normalisedDegrees(degrees) == rotation_) {
        return;
    }
    x_ = m.tx;
    y_ = m.ty;
    scaleX_ = sx;
    scaleY_ = sy;
    rotation_ = normalisedDegrees(degrees);
    markChanged(Change::Placement);
}

void DisplayObject::setColorTransform(const ColorTransform& color)
{
    if (!(color == color_)) {
        color_ = color;
        markChanged(Change::Placement);
    }
}

void DisplayObject::setFilters(FilterList filters)
{
    if (filters == filters_) {
        return;
    }
    filters_ = std::move(filters);
    // What the object draws is the same: only the filtering of its layer is done again.
    if (filters_.empty()) {
        filterCache_.reset();
    } else if (filterCache_) {
        filterCache_->filtersChanged();
    }
    markChanged(Change::Placement);
}

}  // namespace runtime
