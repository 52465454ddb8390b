#pragma once
/// Briarstone, the sunlit old town: what its core and flow are, as values.

#include "games/core/GameTable.h"
#include "games/flow/FlowTable.h"

namespace games::briarstone {

const GameTable& gameTable();
const FlowTable& flowTable();

}  // namespace games::briarstone
