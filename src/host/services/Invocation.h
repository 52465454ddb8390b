#pragma once
/// The app being invoked from outside with a list of arguments, as a native side reports the end of something
/// it showed. The host posts one `InvocationEvent` on its invocation source for each invocation.

#include <string>
#include <string_view>
#include <vector>

#include "runtime/events/Event.h"

namespace host {

inline constexpr std::string_view INVOKED = "invoke";
using InvocationEvent = runtime::DataEvent<std::vector<std::string>>;

}  // namespace host
