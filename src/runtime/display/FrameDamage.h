#pragma once
/// Finds what a frame must draw again: the union of where each changed object was drawn last time and where it
/// is drawn now (filter margins included), plus where removed objects were. It updates each object's drawn area
/// and clears the change marks on the way.

#include "runtime/render/Geometry.h"

namespace runtime {

class DisplayObject;

class FrameDamage {
public:
    /// Walks the changed parts of the tree under `root` (whose own space is the stage's) and returns the stage
    /// area to redraw; with `everything`, every object is measured anew.
    static Rect collect(DisplayObject& root, bool everything);

private:
    static void visit(DisplayObject& node, const Matrix& toStage, bool remeasure, Rect& damage);
    /// The drawn area of the subtree, measured anew; it clears the marks beneath.
    static Rect measure(DisplayObject& node, const Matrix& toStage);
    static void forgetDrawn(DisplayObject& node);
    static Rect withFilterMargin(const DisplayObject& node, const Rect& area);
    static void clearMarks(DisplayObject& node);
};

}  // namespace runtime
