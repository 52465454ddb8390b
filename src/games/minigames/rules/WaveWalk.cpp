/*
 * Walks the lines of a removal wave and changes the board as it goes, without removing a gem. For
 * each line walkWave first lets markSpecial plant a mark, then looks for a live special and
 * appends its line to the same list, then records the hits and last switches that special off.
 * Later lines therefore see the specials that earlier ones have used up.
 */
#include "games/minigames/rules/WaveWalk.h"

#include <algorithm>

namespace games {
namespace {

constexpr int ARROW_RUN = 4;
constexpr int DOUBLE_ARROW_RUN = 5;

CellPos markedCell(const GemLine& line, const std::vector<CellPos>& swapped)
{
    for (CellPos cell : line) {
        if (std::find(swapped.begin(), swapped.end(), cell) != swapped.end()) {
            return cell;
        }
    }
    return line.back();
}

void markSpecial(GemBoard& board, const GemLine& line, const std::vector<CellPos>& swapped)
{
    const int size = static_cast<int>(line.size());
    const int same = sameTypeLength(board, line);
    // Line length and equal stretch must both qualify: a line of six holding a stretch of four
    // fits neither branch and gets no mark.
    if (size == ARROW_RUN && same == ARROW_RUN) {
        board.setMark(markedCell(line, swapped), SpecialKind::Arrow);
    } else if (size >= DOUBLE_ARROW_RUN && same >= DOUBLE_ARROW_RUN) {
        board.setMark(markedCell(line, swapped), SpecialKind::DoubleArrow);
    }
}

}  // namespace

int sameTypeLength(const GemBoard& board, const GemLine& line)
{
    int length = 0;
    int type = -1;
    for (CellPos cell : line) {
        // An empty cell reads as -1, so neighbouring empty cells count as equal to each other.
        const int next = board.at(cell) ? board.at(cell)->type : -1;
        if (length > 0 && next == type) {
            ++length;
            continue;
        }
        if (length >= ARROW_RUN) {
            return length;
        }
        type = next;
        length = 1;
    }
    return length;
}

WaveWalk walkWave(GemBoard& board, std::vector<GemLine> runs, const std::vector<CellPos>& swapped, double now)
{
    WaveWalk walk{std::move(runs), {}};
    // Lines appended by specials are walked too, so the length is read anew at each step.
    for (std::size_t i = 0; i < walk.lines.size(); ++i) {
        // Copied, since the push_back below may move the vector's storage.
        const GemLine line = walk.lines[i];
        if (line.empty()) {
            continue;
        }
        markSpecial(board, line, swapped);
        const auto live = std::find_if(line.begin(), line.end(), [&](CellPos cell) {
            return board.at(cell) && board.at(cell)->special != SpecialKind::None;
        });
        if (live != line.end()) {
            const Gem& special = *board.at(*live);
            const int turns = Special::turnsAfter(now - special.specialSince);
            walk.lines.push_back(
                Special::line(Special::aim(special.special, turns), *live, GemBoard::ROWS, GemBoard::COLUMNS));
        }
        for (CellPos cell : line) {
            if (const auto& gem = board.at(cell)) {
                walk.hits.push_back({gem->type, gem->special});
            }
        }
        // Switched off only after the hits are taken, so this line's hit still carries the kind,
        // while a later line crossing the cell cannot fire it again.
        if (live != line.end()) {
            board.at(*live)->special = SpecialKind::None;
        }
    }
    return walk;
}

}  // namespace games
