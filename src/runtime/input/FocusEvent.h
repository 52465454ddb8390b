#pragma once
/// The keyboard focus moved: "focusOut" on the object that lost it, then "focusIn" on the one that gained it.
/// Both bubble.

#include <string>
#include <string_view>

#include "runtime/events/Event.h"

namespace runtime {

namespace FocusEvents {
inline constexpr std::string_view FOCUS_IN = "focusIn";
inline constexpr std::string_view FOCUS_OUT = "focusOut";
}  // namespace FocusEvents

class FocusEvent : public Event {
public:
    FocusEvent(std::string_view type, Object* related) : Event(std::string(type), true), related_(related) {}

    /// The object on the other side of the move, or null.
    Object* relatedObject() const { return related_; }

private:
    Object* related_;
};

}  // namespace runtime
