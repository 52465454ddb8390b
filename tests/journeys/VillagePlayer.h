#pragma once
/// How the journeys play Fernhollow as a player does, from what the screen shows: the tips a room opens with, the
/// items of a room (under the torch too), the cards that a memory board's panel asks for, the story's boards, and a
/// whole story step, whatever it is, up to its summary.

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "MatchThreePlayer.h"
#include "PlayerBot.h"

namespace journeys {

/// Seconds a found item takes to fly to the panel, and a room to blur away after its last find.
inline constexpr double FIND_PAUSE = 1.5;
inline constexpr double ROOM_END = 6;
/// More finds than any room asks for: a room that never ends fails instead of looping.
inline constexpr int MOST_FINDS = 40;

/// Taps the items the room shows live, one after another, until the room lets none be tapped.
inline int findEverything(PlayerBot& bot)
{
    int finds = 0;
    for (auto live = bot.reachable("HoItem"); !live.empty() && finds < MOST_FINDS; live = bot.reachable("HoItem")) {
        bot.tap(live.front());
        ++finds;
        bot.wait(FIND_PAUSE);
    }
    bot.wait(ROOM_END);
    return finds;
}

/// Taps away the tips that a room opens with, as a player reads and closes them.
inline void closeMessages(PlayerBot& bot)
{
    constexpr int MOST_TIPS = 3;
    bot.wait(FIND_PAUSE);
    for (int tip = 0; tip < MOST_TIPS; ++tip) {
        const auto tips = bot.reachable("MessageBox");
        if (tips.empty()) {
            return;
        }
        bot.tap(tips.back());
        bot.wait(FIND_PAUSE);
    }
}

/// Whether a shown text holds `part`.
inline bool showsText(PlayerBot& bot, std::string_view part)
{
    const auto nodes = bot.screen();
    return std::any_of(nodes.begin(), nodes.end(),
                       [part](const Node& node) { return node.text.find(part) != std::string::npos; });
}

/// Seconds of play that any story step takes at most, and the match-three moves tried before its skip.
inline constexpr double LONGEST_STEP = 150;
inline constexpr double TORCH_PAUSE = 0.8;
inline constexpr int STORY_BOARD_MOVES = 25;
inline constexpr double TRY_PAUSE = 1.5;

/// A card memory board: the cards whose pictures the panel asks for, once they can be picked.
inline bool pickTargets(PlayerBot& bot)
{
    std::vector<std::string> targets;
    std::map<std::string, Node> cards;
    for (const Node& node : bot.screen()) {
        if (node.className == "MemoryCard" && node.reachable()) {
            cards.emplace(node.name, node);
        } else if (node.className == "Bitmap" && !node.name.empty()) {
            // The panel names its pictures as the cards they ask for are named.
            targets.push_back(node.name);
        }
    }
    std::vector<Node> picks;
    for (const std::string& target : targets) {
        if (const auto card = cards.find(target); card != cards.end()) {
            picks.push_back(card->second);
        }
    }
    if (picks.empty()) {
        return false;
    }
    for (const Node& card : picks) {
        bot.tap(card);
        bot.wait(PlayerBot::LOOK_EVERY);
    }
    return true;
}

/// The topmost node on `screen` that a tap reaches and `wanted` picks.
inline std::optional<Node> topmost(const std::vector<Node>& screen, const std::function<bool(const Node&)>& wanted)
{
    for (auto node = screen.rbegin(); node != screen.rend(); ++node) {
        if (node->reachable() && wanted(*node)) {
            return *node;
        }
    }
    return std::nullopt;
}

/// The items of a torch-lit room that its dark curtain hides, when the curtain is up.
inline std::vector<Node> darkItems(const std::vector<Node>& screen)
{
    constexpr std::string_view CURTAIN = "zaslona_pochodnia";
    const bool curtain = std::any_of(screen.begin(), screen.end(), [CURTAIN](const Node& node) {
        return node.name == CURTAIN || node.symbol == CURTAIN;
    });
    std::vector<Node> dark;
    for (const Node& node : screen) {
        if (curtain && node.className == "HoItem" && !node.reachable()) {
            dark.push_back(node);
        }
    }
    return dark;
}

/// One move on the match-three board in front of the bot, if it sees one.
inline void moveStone(PlayerBot& bot)
{
    const Board board = readBoard(bot);
    if (const auto swap = board.full ? bestSwap(board, wantedColours(bot)) : std::nullopt) {
        const auto from = board.at[swap->row][swap->column];
        const auto to = board.at[swap->toRow][swap->toColumn];
        bot.run(fmt::format("press {} {}", from.first, from.second));
        bot.run(fmt::format("move {} {}", to.first, to.second));
        bot.run(fmt::format("release {} {}", to.first, to.second));
    }
    bot.wait(SWAP_SETTLE);
}

/// Plays the story step on screen, whatever it is, until its summary can be tapped on; false when it never ends.
inline bool playStep(PlayerBot& bot)
{
    int moves = 0;
    int sent = 0;
    auto named = [](std::string_view name) { return [name](const Node& node) { return node.name == name; }; };
    auto ofClass = [](std::string_view name) { return [name](const Node& node) { return node.className == name; }; };
    for (double waited = 0; waited < LONGEST_STEP; waited += PlayerBot::LOOK_EVERY) {
        const auto screen = bot.screen();
        if (topmost(screen, named("skip_score_btn"))) {
            return true;
        }
        if (const auto next = topmost(screen, named("onCutSceneClick"))) {
            bot.tap(*next);
        } else if (const auto tip = topmost(screen, ofClass("MessageBox"))) {
            bot.tap(*tip);
        } else if (const auto item = topmost(screen, ofClass("HoItem"))) {
            bot.tap(*item);
            bot.wait(FIND_PAUSE);
        } else if (const auto dark = darkItems(screen); !dark.empty()) {
            // Under the torch: a press away from it sends it there, and what it lights can be tapped.
            const Node& hidden = dark[static_cast<std::size_t>(sent++) % dark.size()];
            bot.run(fmt::format("tap {} {}", hidden.x + hidden.width / 2, hidden.y + hidden.height / 2));
            bot.wait(TORCH_PAUSE);
        } else if (topmost(screen, named("grid")) && moves < STORY_BOARD_MOVES) {
            // A board of the story: played for a while, then skipped as its button offers.
            ++moves;
            moveStone(bot);
        } else if (const auto skip = topmost(screen, named("match_skip_btn"))) {
            bot.tap(*skip);
        } else if (pickTargets(bot)) {
            bot.wait(TRY_PAUSE);
        }
        bot.wait(PlayerBot::LOOK_EVERY);
    }
    return false;
}

}  // namespace journeys
