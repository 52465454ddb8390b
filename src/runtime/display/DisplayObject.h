#pragma once
/// The base of everything on screen. An object has a place in its parent (position, scale, rotation, opacity,
/// visibility), optional colour transform, filters and mask, and may take input. Parents own their children;
/// anything else refers to an object weakly.
///
/// Events posted on a display object bubble along the path from it to the stage, fixed before delivery.
/// "added"/"removed" go to the object itself; "addedToStage"/"removedFromStage" reach its whole subtree at once,
/// after the tree has taken its new shape. `stage()` is already null when "removedFromStage" arrives; the event
/// (a `StageEvent`) names the stage that was left.

#include <memory>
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
class FilterCache;

namespace DisplayEvents {
inline constexpr std::string_view ADDED = "added";
inline constexpr std::string_view REMOVED = "removed";
inline constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
inline constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
inline constexpr std::string_view ENTER_FRAME = "enterFrame";
}  // namespace DisplayEvents

/// "addedToStage" and "removedFromStage": which stage was joined or left.
class StageEvent : public Event {
public:
    StageEvent(std::string type, Stage& stage) : Event(std::move(type)), stage_(&stage) {}
    Stage& stage() const { return *stage_; }

private:
    Stage* stage_;
};

class DisplayObject : public Object {
public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The module symbol this object was built from ("owl_item_4"), empty for one made by code.
    const std::string& symbol() const { return symbol_; }
    void setSymbol(std::string symbol) { symbol_ = std::move(symbol); }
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
    /// Whether this object serves another as its mask (and so is not drawn itself).
    bool isMask() const { return !maskOf_.expired(); }

    Container* parent() const { return parent_; }
    /// The stage this object is on, or null.
    Stage* stage() const { return stage_; }
    bool onStage() const { return stage_ != nullptr; }
    /// Whether this object would be drawn now: on a stage, and it and every parent visible.
    bool shownOnStage() const;
    /// Detaches this object from its parent, if it has one.
    void removeFromParent();
    /// The owning reference of this object, kept by its parent.
    Ref<DisplayObject> ref() { return self<DisplayObject>(); }

    /// From this object's local space to `space`'s local space; null means the stage (or, off stage, the space
    /// the topmost ancestor is placed in).
    Matrix matrixTo(const DisplayObject* space) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    /// Bounds of this object and its visible children in `space` (null: the stage), without filters.
    Rect bounds(const DisplayObject* space) const;

    /// Whether this object takes pointer input itself. Art that takes none never hides a sibling that does.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    /// Whether it takes input now: enabled, and of a kind that does (sprites, buttons, text; not shapes).
    bool takesInput() const { return mouseEnabled_ && interactive(); }
    /// Shows the hand cursor over this object.
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool hand) { handCursor_ = hand; }
    /// Two presses on this object within a short time make a "doubleClick" only when this is on.
    bool doubleClickEnabled() const { return doubleClickEnabled_; }
    void setDoubleClickEnabled(bool enabled) { doubleClickEnabled_ = enabled; }
    /// A modal object catches all input that reaches it in drawing order, wherever it falls.
    bool modal() const { return modal_; }
    void setModal(bool modal) { modal_ = modal; }

    /// Follows the pointer until `stopDrag`, keeping the grip offset unless `lockCenter`, within `limits` (in the
    /// parent's space) when given. Only an object on stage can be dragged.
    void startDrag(bool lockCenter = false, std::optional<Rect> limits = std::nullopt);
    void stopDrag();

    /// Posts on this object, then on each ancestor if the event bubbles; the path is fixed before delivery.
    void post(Event& event) override;
    using Object::post;

    /// Draws this object, placed in the context's space, with its children, filters and mask.
    virtual void render(RenderContext& context) const;

    /// Whether `local` lies on drawn content of this object or of its visible descendants (masks clip).
    bool hitsDrawn(Point local) const;
    /// The hit region that stands in for this object's own content and children, if it has one (a sprite's hit
    /// area, a button's hit state); it is tested through its own placement inside this object.
    virtual const DisplayObject* hitArea() const { return nullptr; }

protected:
    /// Draws this object's own content (not its children) in its local space.
    virtual void drawContent(RenderContext& context) const;
    /// Draws own content and then children; the context is already in local space.
    virtual void drawSubtree(RenderContext& context) const;
    /// This object's own content rectangle in local space; empty when it has none.
    virtual Rect contentBounds() const;
    /// Whether a local point is on this object's own content; its content rectangle by default.
    virtual bool hitsContent(Point local) const;
    /// Whether objects of this kind take pointer input when enabled.
    virtual bool interactive() const { return false; }
    /// Marks this object's content as changed, so that the next frame redraws where it was and where it is.
    void invalidate();

    /// Called when this object joins or leaves a stage, before the events go out; `stage()` is set in both.
    virtual void enteredStage() {}
    virtual void leftStage() {}

private:
    friend class Container;
    friend class Stage;
    friend class FrameDamage;
    friend class TreeRenderer;
    friend class HitTester;

    /// How far a change reaches, for the stage's damage and the filter cache.
    enum class Change { Placement, Content };
    void markChanged(Change change);
    /// Something beneath this object changed, or a child went.
    void markChildChanged();
    void tellAncestors();
    /// Bounds through `toSpace` (this object's local space to the wanted one).
    Rect boundsThrough(const Matrix& toSpace) const;
    /// The full matrix from local space to the space of the topmost ancestor (the stage's, on stage).
    Matrix concatenatedMatrix() const;

    std::string name_;
    std::string symbol_;
    double x_ = 0;
    double y_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool handCursor_ = false;
    bool doubleClickEnabled_ = false;
    bool modal_ = false;
    ColorTransform color_;
    FilterList filters_;
    Weak<DisplayObject> mask_;
    Weak<DisplayObject> maskOf_;  // the object this one masks
    Container* parent_ = nullptr;
    Stage* stage_ = nullptr;

    // What the stage's damage tracking knows: what changed since the last frame, and where this subtree was
    // drawn then (stage units, filter margins included).
    bool changed_ = false;
    bool contentChanged_ = false;
    bool childChanged_ = false;
    Rect drawnBounds_;
    mutable std::unique_ptr<FilterCache> filterCache_;
};

}  // namespace runtime
