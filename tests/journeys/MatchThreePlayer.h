#pragma once
/// Plays a match-three board as a player does, from what the screen shows: it reads the stones by their names and
/// places, drags the one that makes the longest run of a colour still wanted, and lets the board settle.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PlayerBot.h"

namespace journeys {

inline constexpr int COLUMNS = 8;
inline constexpr int ROWS = 7;
/// Seconds a swap, its runs and the falls after them take to settle.
inline constexpr double SWAP_SETTLE = 1.2;
/// More moves than a level's time allows: a board that never ends fails instead of looping.
inline constexpr int MOST_MOVES = 200;

/// The board as the screen shows it: the colour of every stone by cell, and where each cell's stone is tapped.
struct Board {
    std::array<std::array<std::string, COLUMNS>, ROWS> colour;
    std::array<std::array<std::pair<double, double>, COLUMNS>, ROWS> at{};
    bool full = true;
};

inline Board readBoard(PlayerBot& bot)
{
    Board board;
    const auto grid = bot.find("grid");
    const auto stones = bot.reachable("GemView");
    if (!grid || stones.empty()) {
        board.full = false;
        return board;
    }
    const double pitchX = grid->width / COLUMNS;
    const double pitchY = grid->height / ROWS;
    int seen = 0;
    for (const Node& stone : stones) {
        const int column = static_cast<int>(std::floor((stone.x + stone.width / 2 - grid->x) / pitchX));
        const int row = static_cast<int>(std::floor((stone.y + stone.height / 2 - grid->y) / pitchY));
        if (column < 0 || column >= COLUMNS || row < 0 || row >= ROWS) {
            continue;
        }
        board.colour[row][column] = stone.name;
        board.at[row][column] = *stone.hit;
        ++seen;
    }
    board.full = seen == COLUMNS * ROWS;
    return board;
}

/// The length of the run through (row, column) in its colour, along and across.
inline int runThrough(const Board& board, int row, int column)
{
    const std::string& colour = board.colour[row][column];
    auto count = [&](int dRow, int dColumn) {
        int length = 0;
        for (int r = row + dRow, c = column + dColumn;
             r >= 0 && r < ROWS && c >= 0 && c < COLUMNS && board.colour[r][c] == colour; r += dRow, c += dColumn) {
            ++length;
        }
        return length;
    };
    return std::max(1 + count(0, 1) + count(0, -1), 1 + count(1, 0) + count(-1, 0));
}

struct Swap {
    int row, column, toRow, toColumn, gain;
};

/// The swap that makes the longest run, preferring colours still wanted.
inline std::optional<Swap> bestSwap(Board board, const std::vector<std::string>& wanted)
{
    std::optional<Swap> best;
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            for (const auto& [dRow, dColumn] : {std::pair{0, 1}, std::pair{1, 0}}) {
                const int toRow = row + dRow;
                const int toColumn = column + dColumn;
                if (toRow >= ROWS || toColumn >= COLUMNS) {
                    continue;
                }
                std::swap(board.colour[row][column], board.colour[toRow][toColumn]);
                int gain = 0;
                for (const auto& [r, c] : {std::pair{row, column}, std::pair{toRow, toColumn}}) {
                    const int run = runThrough(board, r, c);
                    if (run >= 3) {
                        const bool isWanted =
                            std::find(wanted.begin(), wanted.end(), board.colour[r][c]) != wanted.end();
                        gain += run * (isWanted ? 10 : 1);
                    }
                }
                std::swap(board.colour[row][column], board.colour[toRow][toColumn]);
                if (gain > 0 && (!best || gain > best->gain)) {
                    best = Swap{row, column, toRow, toColumn, gain};
                }
            }
        }
    }
    return best;
}

/// The stone colours whose goal counter ("3/5") is not yet met, read from the goal texts beside their icons.
inline std::vector<std::string> wantedColours(PlayerBot& bot)
{
    std::vector<std::string> wanted;
    const auto nodes = bot.screen();
    const std::array<std::string, 5> colours{"red", "green", "yellow", "blue", "purple"};
    std::vector<const Node*> counters;
    for (const Node& node : nodes) {
        if (node.className == "Text" && node.text.find('/') != std::string::npos) {
            counters.push_back(&node);
        }
    }
    for (std::size_t goal = 0; goal < counters.size() && goal < colours.size(); ++goal) {
        const std::string& text = counters[goal]->text;
        const int got = std::stoi(text.substr(0, text.find('/')));
        const int target = std::stoi(text.substr(text.find('/') + 1));
        if (got < target) {
            wanted.push_back("gem_" + colours[goal]);
        }
    }
    return wanted;
}

/// Plays the board in front of the bot by dragging stones until `until` can be tapped; false if it never can.
inline bool playBoard(PlayerBot& bot, std::string_view until)
{
    for (int move = 0; move < MOST_MOVES; ++move) {
        if (bot.shows(until)) {
            return true;
        }
        const Board board = readBoard(bot);
        const auto swap = board.full ? bestSwap(board, wantedColours(bot)) : std::nullopt;
        if (!swap) {
            bot.wait(SWAP_SETTLE / 2);
            continue;
        }
        const auto from = board.at[swap->row][swap->column];
        const auto to = board.at[swap->toRow][swap->toColumn];
        bot.run(fmt::format("press {} {}", from.first, from.second));
        bot.run(fmt::format("move {} {}", (from.first + to.first) / 2, (from.second + to.second) / 2));
        bot.run(fmt::format("move {} {}", to.first, to.second));
        bot.run(fmt::format("release {} {}", to.first, to.second));
        bot.wait(SWAP_SETTLE);
    }
    return bot.shows(until);
}

/// The goal counters of the board in front of the bot.
inline std::vector<std::string> goalTexts(PlayerBot& bot)
{
    std::vector<std::string> texts;
    for (const Node& node : bot.screen()) {
        if (node.className == "Text" && node.text.find('/') != std::string::npos) {
            texts.push_back(node.text);
        }
    }
    return texts;
}

}  // namespace journeys
