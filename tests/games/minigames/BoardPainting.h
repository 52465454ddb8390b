#pragma once
// Match-three boards drawn as letters, one text per row: 'a' is gem type 0, 'b' type 1 and so on.

#include <string>
#include <vector>

#include "games/minigames/rules/GemBoard.h"

namespace games::testing {

/// A board with no run, in which every neighbour along a row or a column differs.
inline const std::vector<std::string> QUIET_BOARD = {
    "acebdace", "bdacebda", "cebdaceb", "dacebdac", "ebdacebd", "acebdace", "bdacebda",
};

inline void paint(GemBoard& board, const std::vector<std::string>& rows)
{
    for (int row = 0; row < GemBoard::ROWS; ++row) {
        for (int col = 0; col < GemBoard::COLUMNS; ++col) {
            auto& gem = board.at({row, col});
            gem->type = rows[row][col] - 'a';
            gem->special = SpecialKind::None;
        }
    }
}

/// `QUIET_BOARD` with `cells` set to `type`.
inline void paintOver(GemBoard& board, const std::vector<CellPos>& cells, char type)
{
    paint(board, QUIET_BOARD);
    for (CellPos cell : cells) {
        board.at(cell)->type = type - 'a';
    }
}

}  // namespace games::testing
