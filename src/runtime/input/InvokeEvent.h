#pragma once
/// The stage's "invoke" event: the arguments the app was started with, posted once on the main stage on the loop's
/// first turn, after the app has been built and before any input.

#include <string>
#include <vector>

#include "runtime/events/Event.h"

namespace runtime {

using InvokeEvent = DataEvent<std::vector<std::string>>;

}  // namespace runtime
