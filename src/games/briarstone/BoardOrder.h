#pragma once
/// The order in which the memory mode plays its boards: every board once, drawn at random the way the mode
/// always drew it (a board number at a time, again until it is one not yet drawn), so that a seed replays it.

#include <cstddef>
#include <vector>

namespace runtime {
class Random;
}  // namespace runtime

namespace games::briarstone {

/// The boards 0 to `count` - 1, each once, in a random order.
std::vector<std::size_t> drawBoardOrder(runtime::Random& random, std::size_t count);

}  // namespace games::briarstone
