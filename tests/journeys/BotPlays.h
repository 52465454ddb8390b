#pragma once
/// How the player bot plays what the three games share: it finds a room's items, matches memory cards to the
/// panel's pictures, and swaps gems into runs. Each move is one a player could make from what the screen shows:
/// the bot remembers every memory card as it was turned up, as a player with a perfect memory would.

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PlayerBot.h"

namespace journeys {

/// Seconds a found item takes to fly to the panel, and a board to settle after a move.
constexpr double FIND_PAUSE = 1.5;
constexpr double SETTLE = 1.2;

/// Taps one item of the room on `nodes`, the screen as it is, that can be tapped now; false when there is none.
inline bool findOne(PlayerBot& bot, const std::vector<Node>& nodes)
{
    const auto live = PlayerBot::topmost(nodes, [](const Node& node) { return node.className == "FindableItem"; });
    if (!live) {
        return false;
    }
    bot.tap(*live);
    bot.wait(FIND_PAUSE);
    return true;
}

inline bool findOne(PlayerBot& bot)
{
    return findOne(bot, bot.screen());
}

/// Turns up the three cards that the panel shows; false when the panel shows no three that the board holds.
inline bool matchCards(PlayerBot& bot, const std::vector<Node>& nodes)
{
    std::vector<std::string> wanted;
    bool inPanel = false;
    int panelDepth = 0;
    for (const Node& node : nodes) {
        if (node.name == "panel") {
            inPanel = true;
            panelDepth = node.depth;
        } else if (inPanel && node.depth <= panelDepth) {
            inPanel = false;
        } else if (inPanel && node.className == "Bitmap" && !node.name.empty()) {
            wanted.push_back(node.name);
        }
    }
    std::vector<Node> picks;
    for (const Node& node : nodes) {
        const bool target = std::find(wanted.begin(), wanted.end(), node.name) != wanted.end();
        if (node.className == "MemoryCard" && node.reachable() && target) {
            picks.push_back(node);
        }
    }
    if (picks.size() < 3) {
        return false;
    }
    for (std::size_t pick = 0; pick < 3; ++pick) {
        bot.tap(picks[pick]);
        bot.wait(SETTLE / 4);
    }
    bot.wait(SETTLE);
    return true;
}

/// The gems of a match-three board by cell, read from where they stand.
class GemBoard {
public:
    explicit GemBoard(const std::vector<Node>& gems)
    {
        if (gems.empty()) {
            return;
        }
        double left = gems.front().x;
        double top = gems.front().y;
        double pitch = 0;
        for (const Node& gem : gems) {
            left = std::min(left, gem.x);
            top = std::min(top, gem.y);
        }
        for (const Node& gem : gems) {
            if (gem.x > left && (pitch == 0 || gem.x - left < pitch)) {
                pitch = gem.x - left;
            }
        }
        if (pitch <= 0) {
            return;
        }
        for (const Node& gem : gems) {
            const int column = static_cast<int>(std::lround((gem.x - left) / pitch));
            const int row = static_cast<int>(std::lround((gem.y - top) / pitch));
            cells_[{column, row}] = gem;
        }
    }

    /// Two neighbours whose swap makes a run of three, if the board has any.
    std::optional<std::pair<Node, Node>> move() const
    {
        for (const auto& [cell, gem] : cells_) {
            for (const auto& step : {std::make_pair(1, 0), std::make_pair(0, 1)}) {
                const std::pair<int, int> other{cell.first + step.first, cell.second + step.second};
                const auto there = cells_.find(other);
                if (there == cells_.end() || there->second.name == gem.name) {
                    continue;
                }
                auto swapped = cells_;
                std::swap(swapped[cell], swapped[other]);
                if (runAt(swapped, cell) || runAt(swapped, other)) {
                    return std::make_pair(gem, there->second);
                }
            }
        }
        return std::nullopt;
    }

private:
    using Cells = std::map<std::pair<int, int>, Node>;

    static std::string nameAt(const Cells& cells, std::pair<int, int> cell)
    {
        const auto found = cells.find(cell);
        return found == cells.end() ? std::string() : found->second.name;
    }
    static bool runAt(const Cells& cells, std::pair<int, int> cell)
    {
        const std::string name = nameAt(cells, cell);
        const auto line = [&](int dx, int dy) {
            int length = 1;
            for (int sign : {-1, 1}) {
                for (int k = 1; nameAt(cells, {cell.first + sign * k * dx, cell.second + sign * k * dy}) == name; ++k) {
                    ++length;
                }
            }
            return length;
        };
        return !name.empty() && (line(1, 0) >= 3 || line(0, 1) >= 3);
    }

    Cells cells_;
};

/// Drags one gem onto its neighbour to make a run; false when the board shows no such move.
inline bool swapGems(PlayerBot& bot)
{
    const auto move = GemBoard(bot.reachable("GemView")).move();
    if (!move) {
        return false;
    }
    const auto& [from, to] = *move;
    bot.run(fmt::format("press {} {}", from.hit->first, from.hit->second));
    bot.run(fmt::format("move {} {}", to.hit->first, to.hit->second));
    bot.run(fmt::format("release {} {}", to.hit->first, to.hit->second));
    bot.wait(SETTLE);
    return true;
}

}  // namespace journeys
