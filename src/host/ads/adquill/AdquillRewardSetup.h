#pragma once
/// How the mediation extension's rewarded kinds are set up from the sub-settings of `ombra`: each kind that is
/// switched on ("true" and nothing else counts) gets its keyword filter where one is given and its automatic
/// mode with its texts, the second Neutral slot a filter only, and the set-up is then declared complete, also
/// when no kind was switched on. `customUI` "true" has the game draw every opt-in.

#include <string_view>

#include "host/ads/adquill/Adquill.h"
#include "host/core/ALSettings.h"
#include "host/services/ServiceLog.h"

namespace host {

inline constexpr std::string_view ADQUILL_SETTING = "ombra";

void setUpAdquillRewards(Adquill& adquill, const ALSettings& settings, const ServiceLog& log);

}  // namespace host
