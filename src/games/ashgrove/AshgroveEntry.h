#pragma once
/// The entry that Ashgrove's module names: a fresh game of Ashgrove, with its bridge, at each load.

#include <string_view>

#include "bridge/EntryRegistry.h"

namespace games::ashgrove {

inline constexpr std::string_view ENTRY = "ashgrove";

bridge::EntryInstance makeEntry(const bridge::EntryContext& context);

}  // namespace games::ashgrove
