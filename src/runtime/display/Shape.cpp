/*
 * Draws its graphics through a raster; their callback invalidates the shape.
 */
#include "runtime/display/Shape.h"

namespace runtime {

Shape::Shape() : graphics_([this] { invalidate(); }) {}

void Shape::drawContent(RenderContext& context) const
{
    raster_.draw(graphics_, context);
}

}  // namespace runtime
