/*
 * Turns blur, glow and drop shadow values into tween properties that read and write single filter
 * fields. For each kind given, a blank filter is prepared and wrapped in a `FilterAccess`, which
 * the getters and setters of that kind copy into themselves. Reading leaves the object alone and
 * falls back on the blank; the first write is what adds the filter. Property names such as
 * "glow.alpha" are fixed per field, so starts and ends of one tween can be paired by them.
 */
#include "runtime/time/FilterProperties.h"

#include <algorithm>
#include <string>
#include <variant>

#include "runtime/display/DisplayObject.h"

namespace runtime {

namespace {

/// Reads and writes one field of the object's first filter of kind F, adding `blank` when there is none.
template <class F> class FilterAccess {
public:
    FilterAccess(DisplayObject& target, F blank) : object_(&target), blank_(blank) {}

    // Looks the filter up afresh on each call, so a list that was replaced during the tween is
    // followed. With no such filter the blank's values serve as the starting point.
    const F& current() const
    {
        for (const auto& filter : object_->filters()) {
            if (const auto* found = std::get_if<F>(&filter)) {
                return *found;
            }
        }
        return blank_;
    }

    // Edits a copy of the whole list and hands it back through `setFilters`, so the other filters
    // keep their places and a missing one goes to the end.
    template <class Change> void change(Change&& edit) const
    {
        FilterList list = object_->filters();
        F* found = nullptr;
        for (auto& filter : list) {
            // A miss sets `found` to null again, so after the loop it is null exactly when no
            // filter of this kind exists.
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
    // Not owned: the object must be alive whenever a property built on this access is read or
    // written.
    DisplayObject* object_;
    F blank_;
};

// A value that was not given adds no property, so that field is left as it is. The lambdas capture
// the access by value because the caller's own is a local that is gone by the time the tween runs.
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
    // Red is the highest of the three bytes: 0xFF8000 splits into 255, 128 and 0.
    constexpr int CHANNEL_SHIFTS[] = {16, 8, 0};
    constexpr const char* CHANNEL_NAMES[] = {".red", ".green", ".blue"};
    for (int i = 0; i < 3; ++i) {
        const int shift = CHANNEL_SHIFTS[i];
        const auto channelOf = [shift](std::uint32_t rgb) { return static_cast<double>((rgb >> shift) & 0xFF); };
        TweenProperty property{prefix + CHANNEL_NAMES[i],
                               [access, field, channelOf] { return channelOf(access.current().*field); },
                               [access, field, shift](double value) {
                                   access.change([&](F& filter) {
                                       // Easing can overshoot, and a value outside the byte would
                                       // spill into the neighbouring channels or, if negative, not
                                       // convert at all. So 270 becomes 255 and -5 becomes 0.
                                       const auto channel = static_cast<std::uint32_t>(std::clamp(value, 0.0, 255.0));
                                       // Clears this channel's byte and puts the new one in,
                                       // leaving the rest: setting green to 64 turns 0xFF8000 into
                                       // 0xFF4000. Each channel is written on its own, so the
                                       // write must keep what the other two have just set.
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
    // Zero blur both ways, so a newly added filter changes nothing until the tween moves it.
    const FilterAccess<BlurFilter> access(target, BlurFilter{0, 0});
    addFilterField(out, access, "blur.blurX", &BlurFilter::blurX, values.blurX);
    addFilterField(out, access, "blur.blurY", &BlurFilter::blurY, values.blurY);
}

void addGlow(std::vector<TweenProperty>& out, DisplayObject& target, const GlowValues& values)
{
    // A new glow starts with the colour and strength it is heading for, and with no opacity or
    // blur. It therefore fades in with its final colour: asked for red at alpha 1, the channels go
    // from red to red and only alpha moves, from 0 to 1. When the object already has a glow, this
    // blank is not used.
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
    // As with the glow, and distance and angle also start at their targets, so a new shadow fades
    // in where it belongs instead of sliding there from the default position.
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

}  // namespace

// Appends to `out` and keeps what is already in it; kinds without values add nothing.
void addFilterProperties(std::vector<TweenProperty>& out, DisplayObject& target, const TweenValues& values)
{
    if (values.blur) {
        addBlur(out, target, *values.blur);
    }
    if (values.glow) {
        addGlow(out, target, *values.glow);
    }
    if (values.dropShadow) {
        addDropShadow(out, target, *values.dropShadow);
    }
}

}  // namespace runtime
