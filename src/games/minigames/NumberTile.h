#pragma once
/// One tile of the number board as drawn: the picture of its value, centred on the tile's origin. Values past the
/// last picture show the last outline with their value written on it.

#include <cstdint>

#include "runtime/display/Container.h"

namespace games {

class Game;
class Text;

class NumberTile : public runtime::Container {
public:
    static constexpr const char* TOP_PICTURE = "tile_top";
    /// The highest value that has a picture of its own.
    static constexpr int LAST_PICTURED = 2048;

    NumberTile(Game& game, std::uint32_t id, int value);

    std::uint32_t id() const { return id_; }
    int value() const { return value_; }
    void setValue(int value);

private:
    void draw();

    Game& game_;
    std::uint32_t id_;
    int value_;
};

}  // namespace games
