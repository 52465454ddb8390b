#pragma once
/// The design size that the hub's content is authored for, 1024 by 600 turned either way, and the stages close
/// enough to it that the content is centred on them rather than stretched.

namespace host {

inline constexpr double DESIGN_LONG = 1024;
inline constexpr double DESIGN_SHORT = 600;
/// How much shorter than the design size a stage may be and still be centred on.
inline constexpr double NEAR_DESIGN = 20;

inline bool nearDesignSize(double width, double height)
{
    const bool landscape = width == DESIGN_LONG && height >= DESIGN_SHORT - NEAR_DESIGN && height <= DESIGN_SHORT;
    const bool portrait = width == DESIGN_SHORT && height >= DESIGN_LONG - NEAR_DESIGN && height <= DESIGN_LONG;
    return landscape || portrait;
}

}  // namespace host
