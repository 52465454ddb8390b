#pragma once
/// The look of a choice that cannot be taken now: its colours drawn most of the way to a pale grey.

#include <cstdint>

namespace runtime {
class DisplayObject;
}  // namespace runtime

namespace games {

/// The grey, and how far towards it: each channel keeps a fifth of its own value.
inline constexpr std::uint32_t OFF_TINT = 0xCCCCCC;
inline constexpr double OFF_STRENGTH = 0.8;

/// Shows `choice` in the off look, or in its own colours again.
void setOffLook(runtime::DisplayObject& choice, bool off);

}  // namespace games
