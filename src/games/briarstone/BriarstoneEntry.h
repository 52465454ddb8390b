#pragma once
/// The entry that Briarstone's module names: a fresh game of Briarstone, with its bridge, at each load.

#include <string_view>

#include "bridge/EntryRegistry.h"

namespace games::briarstone {

inline constexpr std::string_view ENTRY = "briarstone";

bridge::EntryInstance makeEntry(const bridge::EntryContext& context);

}  // namespace games::briarstone
