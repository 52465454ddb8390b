/*
 * Turns the optional values of a tween into a list of named properties, pairing a getter and a
 * setter on the target with the value to reach. Helpers append to one output vector and leave out
 * what was not asked for, so an empty request can yield an empty list. Nothing on the target
 * changes here: reads and writes happen later, when the stored closures are called. Those closures
 * hold a plain pointer to the target, which must therefore outlive the returned properties.
 */
#include "runtime/time/DisplayProperties.h"

#include <cmath>
#include <numbers>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/time/FilterProperties.h"

namespace runtime {

namespace {

constexpr double FULL_TURN = 360;

using Setter = void (DisplayObject::*)(double);
using Getter = double (DisplayObject::*)() const;

// Binds a getter and setter pair of the object to one property name. The name is passed apart from
// the accessors, so different accessors can share one, as width and scaleX do.
void addPlain(std::vector<TweenProperty>& out, DisplayObject& target, std::string name, Getter get, Setter set,
              const std::optional<double>& to)
{
    // Only an absent value is skipped; a target of 0, such as fading alpha out, still makes a
    // property.
    if (!to) {
        return;
    }
    DisplayObject* object = &target;
    out.push_back({std::move(name), [object, get] { return (object->*get)(); },
                   [object, set](double value) { (object->*set)(value); }, *to});
}

// Makes one field of the colour transform a property of its own. The prefixed name is the same
// whether a tint or a full transform asked for it, so both address a channel by the same key.
void addColorField(std::vector<TweenProperty>& out, DisplayObject& target, const char* name,
                   double ColorTransform::*field, double to)
{
    DisplayObject* object = &target;
    out.push_back({std::string("colorTransform.") + name, [object, field] { return object->colorTransform().*field; },
                   [object, field](double value) {
                       // The current transform is read afresh on each write and only one field
                       // replaced, so the other channels keep what their own setters, or other
                       // code, last gave them.
                       ColorTransform color = object->colorTransform();
                       color.*field = value;
                       object->setColorTransform(color);
                   },
                   to});
}

/// All eight fields towards `to`; a tint passes `withAlpha` false, so the object's opacity stays its own.
void addColorTransform(std::vector<TweenProperty>& out, DisplayObject& target, const ColorTransform& to, bool withAlpha)
{
    addColorField(out, target, "redMultiplier", &ColorTransform::redMultiplier, to.redMultiplier);
    addColorField(out, target, "greenMultiplier", &ColorTransform::greenMultiplier, to.greenMultiplier);
    addColorField(out, target, "blueMultiplier", &ColorTransform::blueMultiplier, to.blueMultiplier);
    addColorField(out, target, "redOffset", &ColorTransform::redOffset, to.redOffset);
    addColorField(out, target, "greenOffset", &ColorTransform::greenOffset, to.greenOffset);
    addColorField(out, target, "blueOffset", &ColorTransform::blueOffset, to.blueOffset);
    if (withAlpha) {
        addColorField(out, target, "alphaMultiplier", &ColorTransform::alphaMultiplier, to.alphaMultiplier);
        addColorField(out, target, "alphaOffset", &ColorTransform::alphaOffset, to.alphaOffset);
    }
}

/// A clip's frame moves in whole frames, each shown as it is reached; on anything else it means nothing.
void addFrame(std::vector<TweenProperty>& out, DisplayObject& target, const std::optional<double>& to)
{
    auto* clip = dynamic_cast<Clip*>(&target);
    if (!to || !clip) {
        return;
    }
    TweenProperty frame{"frame", [clip] { return static_cast<double>(clip->currentFrame()); },
                        [clip](double value) {
                            // The cast drops the fraction, so 4.9 gives frame 4. Going to a frame
                            // only when the number differs keeps repeated values from re-entering
                            // the frame already shown.
                            const int number = static_cast<int>(value);
                            if (number != clip->currentFrame()) {
                                clip->gotoAndStop(number);
                            }
                        },
                        *to};
    frame.whole = true;
    out.push_back(std::move(frame));
}

/// x and y follow one angle, from the start angle through the sweep in the path's direction.
void addCircle(std::vector<TweenProperty>& out, DisplayObject& target, const CirclePath& path)
{
    // Degrees to travel in the chosen direction, brought up to zero or more before the extra turns
    // are added. Clockwise from 350 to 10 gives -340, then 20; one extra turn makes it 380 and the
    // end angle 730. Counter-clockwise between the same angles gives 340 and ends at 10. Equal
    // angles give no sweep, so a full circle needs an extra turn.
    double sweep = path.clockwise ? path.endAngle - path.startAngle : path.startAngle - path.endAngle;
    while (sweep < 0) {
        sweep += FULL_TURN;
    }
    sweep += FULL_TURN * path.extraTurns;
    const double endAngle = path.startAngle + (path.clockwise ? sweep : -sweep);
    DisplayObject* object = &target;
    const auto radians = [](double degrees) { return degrees * std::numbers::pi / (FULL_TURN / 2); };
    // The setter takes an angle while the getter returns a coordinate, so the start angle is
    // handed over explicitly; a start read through the getter would mix pixels with degrees. The y
    // property works the same way, and both need the same angle to stay on the circle.
    TweenProperty x{
        "x", [object] { return object->x(); },
        [object, path, radians](double angle) { object->setX(path.centre.x + path.radius * std::cos(radians(angle))); },
        endAngle, path.startAngle};
    TweenProperty y{
        "y", [object] { return object->y(); },
        [object, path, radians](double angle) { object->setY(path.centre.y + path.radius * std::sin(radians(angle))); },
        endAngle, path.startAngle};
    out.push_back(std::move(x));
    out.push_back(std::move(y));
}

}  // namespace

std::vector<TweenProperty> displayProperties(DisplayObject& target, const TweenValues& values,
                                             const TweenOptions& options)
{
    std::vector<TweenProperty> out;
    addPlain(out, target, "x", &DisplayObject::x, &DisplayObject::setX, values.x);
    addPlain(out, target, "y", &DisplayObject::y, &DisplayObject::setY, values.y);
    // A scale given for one axis wins over the common one: scale 2 with scaleX 3 leads to 3 across
    // and 2 down.
    addPlain(out, target, "scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX,
             values.scaleX ? values.scaleX : values.scale);
    addPlain(out, target, "scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY,
             values.scaleY ? values.scaleY : values.scale);
    addPlain(out, target, "rotation", &DisplayObject::rotation, &DisplayObject::setRotation, values.rotation);
    addPlain(out, target, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha, values.alpha);
    // Width and height are scales in disguise: they overwrite, and are overwritten by, the scales.
    addPlain(out, target, "scaleX", &DisplayObject::width, &DisplayObject::setWidth, values.width);
    addPlain(out, target, "scaleY", &DisplayObject::height, &DisplayObject::setHeight, values.height);
    // A full colour transform takes precedence; a tint given beside it is ignored, since both
    // would drive the same channels.
    if (values.colorTransform) {
        addColorTransform(out, target, *values.colorTransform, true);
    } else if (values.tint) {
        addColorTransform(out, target, ColorTransform::tint(values.tint->color, values.tint->amount), false);
    }
    addFrame(out, target, values.frame);
    addFilterProperties(out, target, values);
    if (options.circle) {
        addCircle(out, target, *options.circle);
    }
    return out;
}

}  // namespace runtime
