/*
 * Draws a shuffled list of board numbers by rejection, asking the random source again whenever a
 * number is already in the list.
 */
#include "games/briarstone/BoardOrder.h"

#include <algorithm>

#include "runtime/time/Random.h"

namespace games::briarstone {

std::vector<std::size_t> drawBoardOrder(runtime::Random& random, std::size_t count)
{
    std::vector<std::size_t> order;
    if (count == 0) {
        return order;
    }
    const int last = static_cast<int>(count) - 1;
    while (order.size() < count) {
        const auto board = static_cast<std::size_t>(random.between(0, last));
        // With `count` 3, the draws 2, 2, 0, 1 give the order 2, 0, 1.
        if (std::find(order.begin(), order.end(), board) == order.end()) {
            order.push_back(board);
        }
    }
    return order;
}

}  // namespace games::briarstone
