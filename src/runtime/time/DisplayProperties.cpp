#include "runtime/time/DisplayProperties.h"

#include <cmath>
#include <numbers>
#include <string>
#include <variant>

#include "runtime/display/DisplayObject.h"

namespace runtime {

namespace {

constexpr double FULL_TURN = 360;

using Setter = void (DisplayObject::*)(double);
using Getter = double (DisplayObject::*)() const;

void addPlain(std::vector<TweenProperty>& out, DisplayObject& target, std::string name, Getter get, Setter set,
              const std::optional<double>& to)
{
    if (!to) {
        return;
    }
    DisplayObject* object = &target;
    out.push_back({std::move(name), [object, get] { return (object->*get)(); },
                   [object, set](double value) { (object->*set)(value); }, *to});
}

void addColorField(std::vector<TweenProperty>& out, DisplayObject& target, const char* name,
                   double ColorTransform::*field, double to)
{
    DisplayObject* object = &target;
    out.push_back({std::string("colorTransform.") + name, [object, field] { return object->colorTransform().*field; },
                   [object, field](double value) {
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

/// Reads and writes one field of the object's first filter of kind F, adding `blank` when there is none.
template <class F> class FilterAccess {
public:
    FilterAccess(DisplayObject& target, F blank) : object_(&target), blank_(blank) {}

    const F& current() const
    {
        for (const auto& filter : object_->filters()) {
            if (const auto* found = std::get_if<F>(&filter)) {
                return *found;
            }
        }
        return blank_;
    }

    template <class Change> void change(Change&& edit) const
    {
        FilterList list = object_->filters();
        F* found = nullptr;
        for (auto& filter : list) {
            if ((found = std::get_if<F>(&filter))) {
                break;
            }
        }
        if (!found) {
            list.emplace_back(blank_);
            found = &std::get<F>(list.back());
        }
        edit(*found);
        object_->setFilters(std::move(list));
    }

private:
    DisplayObject* object_;
    F blank_;
};

template <class F>
void addFilterField(std::vector<TweenProperty>& out, const FilterAccess<F>& access, std::string name, double F::*field,
                    const std::optional<double>& to)
{
    if (!to) {
        return;
    }
    out.push_back({std::move(name), [access, field] { return access.current().*field; },
                   [access, field](double value) { access.change([&](F& filter) { filter.*field = value; }); }, *to});
}

/// A colour moves channel by channel, in whole steps.
template <class F>
void addFilterColor(std::vector<TweenProperty>& out, const FilterAccess<F>& access, const std::string& prefix,
                    std::uint32_t F::*field, const std::optional<std::uint32_t>& to)
{
    if (!to) {
        return;
    }
    constexpr int CHANNEL_SHIFTS[] = {16, 8, 0};
    constexpr const char* CHANNEL_NAMES[] = {".red", ".green", ".blue"};
    for (int i = 0; i < 3; ++i) {
        const int shift = CHANNEL_SHIFTS[i];
        const auto channelOf = [shift](std::uint32_t rgb) { return static_cast<double>((rgb >> shift) & 0xFF); };
        TweenProperty property{prefix + CHANNEL_NAMES[i],
                               [access, field, channelOf] { return channelOf(access.current().*field); },
                               [access, field, shift](double value) {
                                   access.change([&](F& filter) {
                                       const auto channel = static_cast<std::uint32_t>(std::clamp(value, 0.0, 255.0));
                                       filter.*field = (filter.*field & ~(0xFFu << shift)) | (channel << shift);
                                   });
                               },
                               channelOf(*to)};
        property.whole = true;
        out.push_back(std::move(property));
    }
}

void addBlur(std::vector<TweenProperty>& out, DisplayObject& target, const BlurValues& values)
{
    const FilterAccess<BlurFilter> access(target, BlurFilter{0, 0});
    addFilterField(out, access, "blur.blurX", &BlurFilter::blurX, values.blurX);
    addFilterField(out, access, "blur.blurY", &BlurFilter::blurY, values.blurY);
}

void addGlow(std::vector<TweenProperty>& out, DisplayObject& target, const GlowValues& values)
{
    GlowFilter blank;
    blank.color = values.color.value_or(blank.color);
    blank.strength = values.strength.value_or(blank.strength);
    blank.alpha = 0;
    blank.blurX = 0;
    blank.blurY = 0;
    const FilterAccess<GlowFilter> access(target, blank);
    addFilterColor(out, access, "glow.color", &GlowFilter::color, values.color);
    addFilterField(out, access, "glow.alpha", &GlowFilter::alpha, values.alpha);
    addFilterField(out, access, "glow.blurX", &GlowFilter::blurX, values.blurX);
    addFilterField(out, access, "glow.blurY", &GlowFilter::blurY, values.blurY);
    addFilterField(out, access, "glow.strength", &GlowFilter::strength, values.strength);
}

void addDropShadow(std::vector<TweenProperty>& out, DisplayObject& target, const DropShadowValues& values)
{
    DropShadowFilter blank;
    blank.color = values.color.value_or(blank.color);
    blank.distance = values.distance.value_or(blank.distance);
    blank.angle = values.angle.value_or(blank.angle);
    blank.strength = values.strength.value_or(blank.strength);
    blank.alpha = 0;
    blank.blurX = 0;
    blank.blurY = 0;
    const FilterAccess<DropShadowFilter> access(target, blank);
    addFilterColor(out, access, "dropShadow.color", &DropShadowFilter::color, values.color);
    addFilterField(out, access, "dropShadow.distance", &DropShadowFilter::distance, values.distance);
    addFilterField(out, access, "dropShadow.angle", &DropShadowFilter::angle, values.angle);
    addFilterField(out, access, "dropShadow.alpha", &DropShadowFilter::alpha, values.alpha);
    addFilterField(out, access, "dropShadow.blurX", &DropShadowFilter::blurX, values.blurX);
    addFilterField(out, access, "dropShadow.blurY", &DropShadowFilter::blurY, values.blurY);
    addFilterField(out, access, "dropShadow.strength", &DropShadowFilter::strength, values.strength);
}

/// x and y follow one angle, from the start angle through the sweep in the path's direction.
void addCircle(std::vector<TweenProperty>& out, DisplayObject& target, const CirclePath& path)
{
    double sweep = path.clockwise ? path.endAngle - path.startAngle : path.startAngle - path.endAngle;
    while (sweep < 0) {
        sweep += FULL_TURN;
    }
    sweep += FULL_TURN * path.extraTurns;
    const double endAngle = path.startAngle + (path.clockwise ? sweep : -sweep);
    DisplayObject* object = &target;
    const auto radians = [](double degrees) { return degrees * std::numbers::pi / (FULL_TURN / 2); };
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
    addPlain(out, target, "scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX,
             values.scaleX ? values.scaleX : values.scale);
    addPlain(out, target, "scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY,
             values.scaleY ? values.scaleY : values.scale);
    addPlain(out, target, "rotation", &DisplayObject::rotation, &DisplayObject::setRotation, values.rotation);
    addPlain(out, target, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha, values.alpha);
    // Width and height are scales in disguise: they overwrite, and are overwritten by, the scales.
    addPlain(out, target, "scaleX", &DisplayObject::width, &DisplayObject::setWidth, values.width);
    addPlain(out, target, "scaleY", &DisplayObject::height, &DisplayObject::setHeight, values.height);
    if (values.colorTransform) {
        addColorTransform(out, target, *values.colorTransform, true);
    } else if (values.tint) {
        addColorTransform(out, target, ColorTransform::tint(values.tint->color, values.tint->amount), false);
    }
    if (values.blur) {
        addBlur(out, target, *values.blur);
    }
    if (values.glow) {
        addGlow(out, target, *values.glow);
    }
    if (values.dropShadow) {
        addDropShadow(out, target, *values.dropShadow);
    }
    if (options.circle) {
        addCircle(out, target, *options.circle);
    }
    return out;
}

}  // namespace runtime
