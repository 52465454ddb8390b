#pragma once
/// Fernhollow, the haunted marsh village: what its core and flow are, as values.

#include "games/core/GameTable.h"
#include "games/flow/FlowTable.h"

namespace games::fernhollow {

const GameTable& gameTable();
const FlowTable& flowTable();

}  // namespace games::fernhollow
