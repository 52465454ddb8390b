/*
 * Computes scale, origin, reported size and viewport from the authored size, the window's two
 * sizes, the scale mode and the alignment. The mode picks the scale, then the alignment divides
 * the room left over, which is negative when the stage overflows. The viewport is the whole window
 * except in show-all mode, where it shrinks to the stage and leaves the bars outside.
 */
#include "runtime/display/StageLayout.h"

#include <algorithm>
#include <cmath>

namespace runtime {

namespace {

/// How much of the spare room lies before the stage: 0 at the start, a half when centred, 1 at the end.
struct AlignShare {
    // With 100 spare pixels a share of 0.5 puts 50 before the stage; with -100 it cuts 50 off each
    // side.
    double x;
    double y;
};

AlignShare shareOf(StageAlign align)
{
    switch (align) {
    case StageAlign::TopLeft:
        return {0, 0};
    case StageAlign::Top:
        return {0.5, 0};
    case StageAlign::TopRight:
        return {1, 0};
    case StageAlign::Left:
        return {0, 0.5};
    case StageAlign::Center:
        return {0.5, 0.5};
    case StageAlign::Right:
        return {1, 0.5};
    case StageAlign::BottomLeft:
        return {0, 1};
    case StageAlign::Bottom:
        return {0.5, 1};
    case StageAlign::BottomRight:
        return {1, 1};
    }
    return {0.5, 0.5};
}

}  // namespace

StageLayout StageLayout::compute(Size authored, Size windowUnits, Size windowPixels, ScaleMode mode, StageAlign align)
{
    StageLayout layout;
    const PixelRect whole{0, 0, static_cast<int>(windowPixels.width), static_cast<int>(windowPixels.height)};
    layout.viewport = whole;
    layout.stageSize = authored;
    // Returns with both scales still 1, which avoids dividing by a zero authored size here and by
    // a zero scale in toStage.
    if (authored.width <= 0 || authored.height <= 0 || windowPixels.width <= 0 || windowPixels.height <= 0) {
        return layout;
    }
    const double fitX = windowPixels.width / authored.width;
    const double fitY = windowPixels.height / authored.height;
    const AlignShare share = shareOf(align);
    switch (mode) {
    case ScaleMode::ExactFit:
        // The stage fills the window exactly, so there is no spare room and the alignment has no
        // effect.
        layout.scaleX = fitX;
        layout.scaleY = fitY;
        return layout;
    case ScaleMode::NoScale: {
        // One stage unit per logical unit, so a high-density window still shows the stage at its natural size.
        const double density = windowUnits.width > 0 ? windowPixels.width / windowUnits.width : 1;
        // A window of 800x600 units and 1600x1200 pixels gives density 2. The stage then reports
        // 800x600, but the origin is still placed by the authored size: centred at 1024 wide, x is
        // 0.5 * (1600 - 2048) = -224.
        layout.scaleX = layout.scaleY = density;
        layout.stageSize = windowUnits;
        layout.origin = {share.x * (windowPixels.width - authored.width * density),
                         share.y * (windowPixels.height - authored.height * density)};
        return layout;
    }
    case ScaleMode::ShowAll:
    case ScaleMode::NoBorder: {
        // For 1024x600 in 1280x800 the fits are 1.25 and 1.33. Show-all takes 1.25, giving a
        // picture 750 high with origin y 25; no-border takes 1.33 and overflows sideways.
        const double scale = mode == ScaleMode::ShowAll ? std::min(fitX, fitY) : std::max(fitX, fitY);
        layout.scaleX = layout.scaleY = scale;
        layout.origin = {share.x * (windowPixels.width - authored.width * scale),
                         share.y * (windowPixels.height - authored.height * scale)};
        if (mode == ScaleMode::ShowAll) {
            const Rect shown{layout.origin.x, layout.origin.y, authored.width * scale, authored.height * scale};
            const Rect inside = shown.intersected(Rect{0, 0, windowPixels.width, windowPixels.height});
            // Edges are rounded rather than the size, so the viewport ends on the pixel nearest
            // the true edge: 10.4 to 20.6 becomes 10 to 21, width 11, where rounding the width
            // 10.2 would give 10.
            const int left = static_cast<int>(std::lround(inside.x));
            const int top = static_cast<int>(std::lround(inside.y));
            layout.viewport = {left, top, static_cast<int>(std::lround(inside.right())) - left,
                               static_cast<int>(std::lround(inside.bottom())) - top};
        }
        return layout;
    }
    }
    return layout;
}

}  // namespace runtime
