/*
 * Tints a display object towards a flat grey, or clears the tint with a default colour transform.
 */
#include "games/screens/OffLook.h"

#include "runtime/display/DisplayObject.h"

namespace games {

void setOffLook(runtime::DisplayObject& choice, bool off)
{
    choice.setColorTransform(off ? runtime::ColorTransform::tint(OFF_TINT, OFF_STRENGTH) : runtime::ColorTransform{});
}

}  // namespace games
