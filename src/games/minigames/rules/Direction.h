#pragma once
/// The four ways a swipe or a drag can point on a board; y grows downwards.

namespace games {

enum class Direction { Up, Down, Left, Right };

}  // namespace games
