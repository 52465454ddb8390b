/*
 * Supplies the base behaviour of display objects: class names, mask links, event delivery along
 * the parent chain and the defaults that subclasses override. Removal is passed on to the parent
 * and dragging to the stage, so each does nothing when that pointer is null. A mask and its owner
 * refer to each other weakly, and both sides are changed together.
 */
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

/// "runtime::Sprite" becomes "Sprite"; the qualifiers of template arguments stay.
std::string withoutNamespace(const std::string& name)
{
    // Searching only before the first '<' keeps template arguments whole:
    // "runtime::Box<runtime::Sprite>" gives "Box<runtime::Sprite>", not "Sprite>".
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
    // The demangler allocates its result with malloc, hence the free deleter. If it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled{abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free};
    return withoutNamespace(status == 0 && demangled ? demangled.get() : mangled);
}

void DisplayObject::setMask(const Ref<DisplayObject>& mask)
{
    // The old mask loses its back link and so counts as an ordinary object again, which must be
    // redrawn.
    if (auto old = mask_.lock()) {
        old->maskOf_.reset();
        old->markChanged(Change::Placement);
    }
    mask_ = mask;
    if (mask) {
        // A mask serves one owner at a time, so taking it over clears the previous owner's link.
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
        // The returned reference is dropped here: if the parent held the last one, this object is
        // destroyed before the call returns.
        parent_->removeChild(*this);
    }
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
    // A target that is already set is kept.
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
        // Checked after delivery, so the node that stops the event still finishes handling it.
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
    // Empty by default; since hitsContent tests this rectangle, a subclass with content overrides
    // one or both.
    return {};
}

bool DisplayObject::shownOnStage() const
{
    if (!onStage()) {
        return false;
    }
    // Only the visible flags count: an object with alpha 0 still passes.
    for (const DisplayObject* at = this; at != nullptr; at = at->parent()) {
        if (!at->visible()) {
            return false;
        }
    }
    return true;
}

bool DisplayObject::hitsContent(Point local) const
{
    return contentBounds().contains(local);
}

}  // namespace runtime
