#pragma once
/// The entry that Fernhollow's module names: a fresh game of Fernhollow, with its bridge, at each load.

#include <string_view>

#include "bridge/EntryRegistry.h"

namespace games::fernhollow {

inline constexpr std::string_view ENTRY = "fernhollow";

bridge::EntryInstance makeEntry(const bridge::EntryContext& context);

}  // namespace games::fernhollow
