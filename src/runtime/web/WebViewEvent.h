#pragma once
/// What a web view posts on itself: a page has loaded, a page failed to load, and the page is about to go to
/// another address (a listener may cancel that with `preventDefault`, as the host does for store links).

#include <string>
#include <string_view>
#include <utility>

#include "runtime/events/Event.h"

namespace runtime {

namespace WebViewEvents {
inline constexpr std::string_view COMPLETE = "complete";
inline constexpr std::string_view ERROR = "error";
/// Only for navigations that the page starts (a tapped link), never for `load`.
inline constexpr std::string_view LOCATION_CHANGING = "locationChanging";
}  // namespace WebViewEvents

class WebViewEvent : public Event {
public:
    WebViewEvent(std::string_view type, std::string where, std::string why = {})
        : Event(std::string(type)), location(std::move(where)), reason(std::move(why))
    {
    }

    /// The address loaded, failed or about to be followed.
    std::string location;
    /// Why a load failed.
    std::string reason;
};

}  // namespace runtime
