#pragma once
/// Turns the typed values of a display tween into the numbers a tween moves, each with its getter, setter and
/// overwrite name.

#include <vector>

#include "runtime/time/TweenOptions.h"
#include "runtime/time/TweenProperty.h"
#include "runtime/time/TweenValues.h"

namespace runtime {

class DisplayObject;

/// The properties of `values` on `target`, with those of the options' circle path (which move x and y).
std::vector<TweenProperty> displayProperties(DisplayObject& target, const TweenValues& values,
                                             const TweenOptions& options);

}  // namespace runtime
