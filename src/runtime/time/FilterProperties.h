#pragma once
/// The filter part of a display tween: blur, glow and drop shadow values become numbers on the object's first
/// filter of their kind. The filter is added, invisible (no opacity, no blur), when the object has none; the
/// object's other filters stay as they are.

#include <vector>

#include "runtime/time/TweenProperty.h"
#include "runtime/time/TweenValues.h"

namespace runtime {

class DisplayObject;

void addFilterProperties(std::vector<TweenProperty>& out, DisplayObject& target, const TweenValues& values);

}  // namespace runtime
