#pragma once
/// Briarstone's hidden-object round, as the values in which it differs from the other games' rounds.

#include "games/play/RoundTable.h"

namespace games {

const RoundTable& briarstoneRound();

}  // namespace games
