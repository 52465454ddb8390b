#pragma once
/// The number-merging board as plain rules: 4 by 4 fields on which every tile slides at once toward one side; two
/// equal tiles that meet become one of twice the value, and a move that changed anything adds one tile of 2 or 4.
/// A swipe that changes nothing on a full board without an equal pair ends the game. Each move returns what slid,
/// merged and appeared, so that a view can animate it; merges come in the order they happened.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "games/minigames/rules/CellPos.h"
#include "games/minigames/rules/Direction.h"

namespace runtime {
class Random;
}  // namespace runtime

namespace games {

struct Tile {
    /// Names the piece for whoever draws it; never reused on one board.
    std::uint32_t id = 0;
    int value = 2;
};

struct TileSlide {
    std::uint32_t id = 0;
    CellPos from;
    CellPos to;
};

struct TileMerge {
    /// The tile that doubled, where it stood then, and its new value.
    std::uint32_t survivor = 0;
    CellPos at;
    int value = 0;
    /// The tile that went into it and left the board.
    std::uint32_t removed = 0;
};

struct NumberMove {
    bool changed = false;
    std::vector<TileSlide> slides;
    std::vector<TileMerge> merges;
    std::optional<std::pair<CellPos, Tile>> born;
    /// Nothing changed, no field is free and no two neighbours are equal.
    bool over = false;
};

class NumberBoard {
public:
    static constexpr int SIZE = 4;
    /// A new tile is a 4 when a draw from [0, 1) is above this, else a 2.
    static constexpr double FOUR_ABOVE = 0.8;

    /// An empty board; `random` must outlive it.
    static constexpr std::size_t FIELDS = std::size_t{SIZE} * SIZE;

    explicit NumberBoard(runtime::Random& random) : random_(random), fields_(FIELDS) {}

    const std::optional<Tile>& at(CellPos field) const { return fields_[index(field)]; }
    std::optional<Tile>& at(CellPos field) { return fields_[index(field)]; }

    /// A 2 or a 4 on a free field drawn uniformly from the free ones, row by row; none when the board is full.
    std::optional<std::pair<CellPos, Tile>> addRandomTile();
    NumberMove move(Direction direction);

    bool hasFreeField() const;
    /// Whether two neighbouring tiles are equal.
    bool possibleMove() const;
    long long sum() const;

private:
    static int index(CellPos field) { return field.row * SIZE + field.col; }
    /// The fields in the order a move visits them: from the side the tiles move to.
    static std::vector<CellPos> visitOrder(Direction direction);
    /// The free field nearest the side the tiles move to, in the tile's row or column.
    std::optional<CellPos> firstFreeField(CellPos tile, Direction direction) const;
    void slide(Direction direction, NumberMove& move);
    void merge(Direction direction, NumberMove& move);

    runtime::Random& random_;
    std::uint32_t nextId_ = 1;
    std::vector<std::optional<Tile>> fields_;
};

}  // namespace games
