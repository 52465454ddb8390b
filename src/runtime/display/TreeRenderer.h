#pragma once
/// How a display object is drawn with what it carries: placement and colour concatenate down the tree; an
/// object with filters goes through a layer whose filtered result is cached; a masked one is drawn to a layer and
/// shown through its mask's alpha.

namespace runtime {

class DisplayObject;
class RenderContext;

class TreeRenderer {
public:
    /// Draws `object` placed in the space of `context`.
    static void render(const DisplayObject& object, const RenderContext& context);

private:
    static void renderPlaced(const DisplayObject& object, const RenderContext& local);
    static void renderFiltered(const DisplayObject& object, const RenderContext& local);
    static void renderMasked(const DisplayObject& object, const DisplayObject& mask, const RenderContext& local);
};

}  // namespace runtime
