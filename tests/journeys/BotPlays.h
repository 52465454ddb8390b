#pragma once
/// How the player bot plays what the three games share: it finds a room's items, matches memory cards to the
/// panel's pictures, and plays match-three boards (MatchThreePlayer.h). Each move is one a player could make from what
/// the screen shows: the bot remembers every memory card as it was turned up, as a player with a perfect memory would.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "MatchThreePlayer.h"
#include "PlayerBot.h"

namespace journeys {

/// Seconds a found item takes to fly to the panel, and a board to settle after a move.
constexpr double FIND_PAUSE = 1.5;
constexpr double SETTLE = 1.2;

/// Taps one item of the room on `nodes`, the screen as it is, that can be tapped now; false when there is none.
inline bool findOne(PlayerBot& bot, const std::vector<Node>& nodes)
{
    const auto live = PlayerBot::topmost(nodes, [](const Node& node) { return node.className == "HoItem"; });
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

/// The story map's button of step `step` (from 1), found by the number it shows, when it can be tapped.
inline std::optional<Node> storyStepButton(PlayerBot& bot, int step)
{
    const auto nodes = bot.screen();
    const std::string label = std::to_string(step);
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        if (nodes[index].name != "number" || nodes[index].text != label) {
            continue;
        }
        for (std::size_t above = index; above-- > 0;) {
            if (nodes[above].depth < nodes[index].depth) {
                return nodes[above].reachable() ? std::optional<Node>(nodes[above]) : std::nullopt;
            }
        }
    }
    return std::nullopt;
}

}  // namespace journeys
