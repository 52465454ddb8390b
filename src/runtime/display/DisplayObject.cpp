#include "runtime/display/DisplayObject.h"

#include <cmath>
#include <cxxabi.h>
#include <typeinfo>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/display/FilterCache.h"
#include "runtime/display/RenderContext.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TreeRenderer.h"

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

/// "runtime::Sprite" becomes "Sprite"; the qualifiers of template arguments stay.
std::string withoutNamespace(const std::string& name)
{
    const auto templateStart = name.find('<');
    const auto end = templateStart == std::string::npos ? name.size() : templateStart;
    const auto lastQualifier = name.rfind("::", end);
    return lastQualifier == std::string::npos ? name : name.substr(lastQualifier + 2);
}

}  // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() = default;

std::string DisplayObject::className() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled{abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free};
    return withoutNamespace(status == 0 && demangled ? demangled.get() : mangled);
}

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
    filterCache_.reset();
    markChanged(Change::Content);
}

void DisplayObject::setMask(const Ref<DisplayObject>& mask)
{
    if (auto old = mask_.lock()) {
        old->maskOf_.reset();
        old->markChanged(Change::Placement);
    }
    mask_ = mask;
    if (mask) {
        if (auto previousOwner = mask->maskOf_.lock()) {
            previousOwner->mask_.reset();
            previousOwner->markChanged(Change::Placement);
        }
        mask->maskOf_ = std::static_pointer_cast<DisplayObject>(weak_from_this().lock());
        mask->markChanged(Change::Placement);
    }
    markChanged(Change::Placement);
}

void DisplayObject::removeFromParent()
{
    if (parent_) {
        parent_->removeChild(*this);
    }
}

Matrix DisplayObject::concatenatedMatrix() const
{
    Matrix result = matrix();
    for (const DisplayObject* node = parent_; node; node = node->parent_) {
        result = node->matrix() * result;
    }
    return result;
}

Matrix DisplayObject::matrixTo(const DisplayObject* space) const
{
    const Matrix toRoot = concatenatedMatrix();
    if (!space) {
        return toRoot;
    }
    return space->concatenatedMatrix().inverted() * toRoot;
}

Point DisplayObject::localToGlobal(Point local) const
{
    return concatenatedMatrix().apply(local);
}

Point DisplayObject::globalToLocal(Point global) const
{
    return concatenatedMatrix().inverted().apply(global);
}

Rect DisplayObject::bounds(const DisplayObject* space) const
{
    return boundsThrough(matrixTo(space));
}

Rect DisplayObject::boundsThrough(const Matrix& toSpace) const
{
    Rect result = toSpace.apply(contentBounds());
    if (const auto* container = dynamic_cast<const Container*>(this)) {
        for (const auto& child : container->children()) {
            if (child->visible_ && !child->isMask()) {
                result = result.united(child->boundsThrough(toSpace * child->matrix()));
            }
        }
    }
    return result;
}

bool DisplayObject::hitTestPoint(Point global, bool shape) const
{
    if (!shape) {
        return bounds(nullptr).contains(global);
    }
    return hitsDrawn(globalToLocal(global));
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const
{
    return bounds(nullptr).intersects(other.bounds(nullptr));
}

bool DisplayObject::hitsDrawn(Point local) const
{
    if (const DisplayObject* maskObject = mask()) {
        const Point onMask = maskObject->globalToLocal(localToGlobal(local));
        if (!maskObject->hitsDrawn(onMask)) {
            return false;
        }
    }
    if (const auto* container = dynamic_cast<const Container*>(this)) {
        for (const auto& child : container->children()) {
            if (child->visible_ && !child->isMask() && child->hitsDrawn(child->matrix().inverted().apply(local))) {
                return true;
            }
        }
    }
    return hitsContent(local);
}

void DisplayObject::startDrag(bool lockCenter, std::optional<Rect> limits)
{
    if (stage_) {
        stage_->startDrag(*this, lockCenter, limits);
    }
}

void DisplayObject::stopDrag()
{
    if (stage_) {
        stage_->stopDrag();
    }
}

void DisplayObject::post(Event& event)
{
    if (!event.target()) {
        event.setTarget(this);
    }
    // Fixed before anyone hears it, and held: a listener may move or destroy any object on the way.
    std::vector<DisplayObject*> path;
    std::vector<Ref<const Object>> held;
    for (DisplayObject* node = this; node; node = node->parent_) {
        path.push_back(node);
        held.push_back(node->weak_from_this().lock());
        if (!event.bubbles()) {
            break;
        }
    }
    for (DisplayObject* node : path) {
        node->deliver(event);
        if (event.propagationStopped()) {
            break;
        }
    }
}

void DisplayObject::render(RenderContext& context) const
{
    TreeRenderer::render(*this, context);
}

void DisplayObject::drawSubtree(RenderContext& context) const
{
    drawContent(context);
}

void DisplayObject::drawContent(RenderContext&) const {}

Rect DisplayObject::contentBounds() const
{
    return {};
}

bool DisplayObject::hitsContent(Point local) const
{
    return contentBounds().contains(local);
}

void DisplayObject::invalidate()
{
    markChanged(Change::Content);
}

void DisplayObject::markChanged(Change change)
{
    changed_ = true;
    if (change == Change::Content) {
        contentChanged_ = true;
        filterCache_.reset();
    }
    tellAncestors();
}

void DisplayObject::markChildChanged()
{
    childChanged_ = true;
    filterCache_.reset();
    tellAncestors();
}

void DisplayObject::tellAncestors()
{
    // Ancestors learn that something beneath changed; a mask on the way changes what its owner shows.
    for (DisplayObject* node = this; node; node = node->parent_) {
        if (node != this) {
            node->childChanged_ = true;
            node->filterCache_.reset();
        }
        if (auto owner = node->maskOf_.lock(); owner && !owner->changed_) {
            owner->markChanged(Change::Placement);
        }
    }
}

}  // namespace runtime
