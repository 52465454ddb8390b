#pragma once
/// What the bursts post on themselves when their last particle has gone.

#include <string_view>

namespace games::EffectEvents {

inline constexpr std::string_view FINISHED = "explosionFinished";

}  // namespace games::EffectEvents
