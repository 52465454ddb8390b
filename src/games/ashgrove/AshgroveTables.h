#pragma once
/// Ashgrove, the candle-lit country house: what its core and flow are, as values.

#include "games/core/GameTable.h"
#include "games/flow/FlowTable.h"

namespace games::ashgrove {

const GameTable& gameTable();
const FlowTable& flowTable();

}  // namespace games::ashgrove
