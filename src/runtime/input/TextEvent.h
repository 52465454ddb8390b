#pragma once
/// Typed text for the focused object (a text field), bubbling to the stage.

#include <string>
#include <string_view>

#include "runtime/events/Event.h"

namespace runtime {

namespace TextEvents {
inline constexpr std::string_view TEXT_INPUT = "textInput";
}  // namespace TextEvents

class TextEvent : public Event {
public:
    explicit TextEvent(std::string text) : Event(std::string(TextEvents::TEXT_INPUT), true), text_(std::move(text)) {}

    /// UTF-8.
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace runtime
