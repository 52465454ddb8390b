/*
 * Draws its graphics through a raster; their callback invalidates the sprite.
 */
#include "runtime/display/Sprite.h"

namespace runtime {

Sprite::Sprite() : graphics_([this] { invalidate(); }) {}

void Sprite::drawContent(RenderContext& context) const
{
    raster_.draw(graphics_, context);
}

}  // namespace runtime
