#pragma once
/// The base of everything on screen. An object has a place in its parent (position, scale, rotation, opacity,
/// visibility), optional colour transform, filters and mask, and may take input. Parents own their children;
/// anything else refers to an object weakly.
///
/// Events posted on a display object bubble along the path from it to the stage, fixed before delivery.
/// "added"/"removed" go to the object itself; "addedToStage"/"removedFromStage" reach its whole subtree at once.

#include <optional>
#include <string>
#include <string_view>

#include "runtime/events/Object.h"
#include "runtime/render/ColorTransform.h"
#include "runtime/render/Filter.h"
#include "runtime/render/Geometry.h"

namespace runtime {

class Container;
class Stage;
class RenderContext;

namespace DisplayEvents {
inline constexpr std::string_view ADDED = "added";
inline constexpr std::string_view REMOVED = "removed";
inline constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
inline constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
inline constexpr std::string_view ENTER_FRAME = "enterFrame";
}  // namespace DisplayEvents

class DisplayObject : public Object {
public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name);
    /// The most derived class name without its namespace ("HoItem"), as the driver's tree shows it.
    std::string className() const;

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double x);
    void setY(double y);
    void setPosition(double x, double y);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double s);
    void setScaleY(double s);
    void setScale(double s);
    /// Degrees, clockwise; read back in the range above -180 up to 180.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool visible() const { return visible_; }
    void setVisible(bool visible);

    /// Size of the bounds in the parent's space; setting one scales the object to it.
    double width() const;
    double height() const;
    void setWidth(double width);
    void setHeight(double height);

    /// The placement as one matrix; setting it takes position, scale and rotation from it.
    Matrix matrix() const;
    void setMatrix(const Matrix& matrix);

    const ColorTransform& colorTransform() const { return color_; }
    void setColorTransform(const ColorTransform& color);
    const FilterList& filters() const { return filters_; }
    void setFilters(FilterList filters);

    /// Only what lies under the mask's drawn pixels shows, and only there does the object take input. The mask
    /// is drawn nowhere else; it may be a child of this object or stand anywhere in the tree.
    DisplayObject* mask() const { return mask_.lock().get(); }
    void setMask(const Ref<DisplayObject>& mask);

    Container* parent() const { return parent_; }
    /// The stage this object is on, or null.
    Stage* stage() const { return stage_; }
    bool onStage() const { return stage_ != nullptr; }
    /// Detaches this object from its parent, if it has one.
    void removeFromParent();
    /// The owning reference of this object, kept by its parent.
    Ref<DisplayObject> ref() { return self<DisplayObject>(); }

    /// From this object's local space to `space`'s local space; null means the stage.
    Matrix matrixTo(const DisplayObject* space) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    /// Bounds of this object and its visible children in `space` (null: the stage), without filters.
    Rect bounds(const DisplayObject* space) const;
    /// Whether a stage point falls in this object's bounds, or (with `shape`) on its drawn content.
    bool hitTestPoint(Point global, bool shape = false) const;
    bool hitTestObject(const DisplayObject& other) const;

    /// Whether this object takes pointer input itself. Art that takes none never hides a sibling that does.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    /// Shows the hand cursor over this object.
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool hand) { handCursor_ = hand; }

    /// Follows the pointer until `stopDrag`, keeping the grip offset unless `lockCenter`, within `limits` (in the
    /// parent's space) when given.
    void startDrag(bool lockCenter = false, std::optional<Rect> limits = std::nullopt);
    void stopDrag();

    /// Posts on this object, then on each ancestor if the event bubbles; the path is fixed before delivery.
    void post(Event& event) override;
    using Object::post;

    /// Draws this object with its children, filters and mask. The stage calls it; so may a picture's `draw`.
    virtual void render(RenderContext& context) const;

protected:
    /// Draws this object's own content (not its children) in its local space.
    virtual void drawContent(RenderContext& context) const;
    /// This object's own content rectangle in local space; empty when it has none.
    virtual Rect contentBounds() const;
    /// Whether a local point is on this object's own content; its content rectangle by default.
    virtual bool hitsContent(Point local) const;
    /// Marks this object's content as changed, so that the next frame redraws where it was and where it is.
    void invalidate();

    /// Called when this object joins or leaves a stage, before the events go out.
    virtual void enteredStage() {}
    virtual void leftStage() {}

private:
    friend class Container;
    friend class Stage;

    void setParent(Container* parent);
    void setStageRecursive(Stage* stage);

    std::string name_;
    double x_ = 0;
    double y_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool handCursor_ = false;
    ColorTransform color_;
    FilterList filters_;
    Weak<DisplayObject> mask_;
    bool isMask_ = false;
    Container* parent_ = nullptr;
    Stage* stage_ = nullptr;
};

}  // namespace runtime
