/*
 * Plays one room by repeating a short cycle: read the screen, stop if the room has ended, close a
 * tip, or else work out what is asked and act on one item. Each action is followed by a fresh
 * look, because the nodes of a look describe the screen only as it was before the action. What was
 * found, remembered or blocked is kept between looks, so a player object serves a single room. A
 * failure comes back as a text that says what stood in the way.
 */
#include "RoomPlayer.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "BotPlays.h"

namespace journeys {
namespace {

/// The tips, tutorials and dialogs that a room may open with, by class, and the buttons that page through them.
constexpr std::array<std::string_view, 7> TIP_CLASSES{"MessageBox",     "TutorialPopup",  "ShortTextlMessage",
                                                      "TutorialScreen", "TutorialOnZoom", "HoTutorial",
                                                      "GemsTutorial"};
// These are matched against a node's name, the list above against its class.
constexpr std::array<std::string_view, 1> TIP_BUTTONS{"onCutSceneClick"};
constexpr std::string_view CURTAIN = "zaslona_pochodnia";
constexpr std::string_view TORCH = "small_pochodnia";
constexpr std::string_view ITEM = "HoItem";
// Seconds to wait after the torch has been moved, before the next look.
constexpr double TORCH_PAUSE = 0.8;
/// Looks at an asked item that no tap reaches before the room counts as unfair, and torch moves over it.
constexpr int MOST_BLOCKED_LOOKS = 12;
// Both limits are held against the same count per piece, and which one applies depends on whether
// the curtain shows.
constexpr int MOST_TORCH_MOVES = 4;
/// Seconds without anything to find before a room counts as stuck.
constexpr double LONGEST_IDLE = 20;

/// The nodes drawn inside the topmost node named `name`.
std::vector<Node> inside(const std::vector<Node>& nodes, std::string_view name)
{
    // Walks from the last node to the first; testing before the decrement keeps the unsigned index
    // from wrapping below 0.
    for (std::size_t index = nodes.size(); index-- > 0;) {
        if (nodes[index].name != name) {
            continue;
        }
        std::vector<Node> within;
        // The nodes stand in drawing order with their depths, so a node's contents are the run of
        // deeper nodes right after it: after a panel at depth 2, depths 3, 4, 3 belong to it and
        // the next 2 ends the run.
        for (std::size_t next = index + 1; next < nodes.size() && nodes[next].depth > nodes[index].depth; ++next) {
            within.push_back(nodes[next]);
        }
        return within;
    }
    return {};
}

bool shows(const std::vector<Node>& nodes, std::string_view name)
{
    return std::any_of(nodes.begin(), nodes.end(),
                       [name](const Node& node) { return node.name == name || node.symbol == name; });
}

/// The last drawn item node of that name: the one a player sees.
const Node* itemNode(const std::vector<Node>& nodes, std::string_view name)
{
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (node->className == ITEM && node->name == name) {
            return &*node;
        }
    }
    return nullptr;
}

std::pair<double, double> centreOf(const Node& node)
{
    return {node.x + node.width / 2, node.y + node.height / 2};
}

}  // namespace

// The bot and the items are held by reference and must outlive the player.
RoomPlayer::RoomPlayer(PlayerBot& bot, const RoomItems& items, games::HoType mode,
                       std::function<bool(const std::vector<Node>&)> ended)
    : bot_(bot), items_(items), mode_(mode), ended_(std::move(ended))
{
}

std::optional<std::string> RoomPlayer::play()
{
    double idle = 0;
    // `waited` adds up the planned pauses, not the clock, so the time the bot's own commands take
    // is not counted.
    for (double waited = 0; waited < LONGEST_ROOM;) {
        const auto nodes = bot_.screen();
        if (ended_(nodes)) {
            return std::nullopt;
        }
        if (PlayerBot::topmost(nodes, [](const Node& node) { return node.className == "TimeUpScreen"; })) {
            return fmt::format("the countdown ran out after {} finds", tapped_.size());
        }
        const auto tip = PlayerBot::topmost(nodes, [](const Node& node) {
            return std::find(TIP_CLASSES.begin(), TIP_CLASSES.end(), node.className) != TIP_CLASSES.end() ||
                   std::find(TIP_BUTTONS.begin(), TIP_BUTTONS.end(), node.name) != TIP_BUTTONS.end();
        });
        if (tip) {
            // One tip is closed per look, and nothing in the room is tapped while one shows. Such
            // looks count towards the room's time but leave `idle` as it was.
            bot_.tap(*tip);
            bot_.wait(PlayerBot::LOOK_EVERY);
            waited += PlayerBot::LOOK_EVERY;
            continue;
        }
        bool acted = false;
        for (const Asked& wanted : asked(nodes)) {
            if (auto why = reach(nodes, *wanted.item, acted)) {
                return fmt::format("\"{}\" is asked: {}", wanted.shown, *why);
            }
            // After a tap or a torch move the remaining entries rest on an outdated screen, so
            // they wait for the next look.
            if (acted) {
                break;
            }
        }
        const double spent = acted ? FIND_PAUSE : PlayerBot::LOOK_EVERY;
        // When something was done, reach() has already paused; only a look without an action waits
        // here.
        if (!acted) {
            bot_.wait(spent);
        }
        waited += spent;
        // Any action starts the idle time anew; looks at an asked item that is still out of reach
        // add to it.
        idle = acted ? 0 : idle + spent;
        if (idle > LONGEST_IDLE) {
            std::string panel;
            for (const Node& node : inside(nodes, "panel")) {
                // Texts are quoted and unnamed by contrast left out: a text "chain" adds "chain"
                // in quotes, a textless node named lamp adds [lamp], and a node with neither adds
                // nothing.
                panel +=
                    node.text.empty() ? (node.name.empty() ? "" : " [" + node.name + "]") : " \"" + node.text + "\"";
            }
            return fmt::format("nothing the room shows is asked after {} finds; the panel shows{}", tapped_.size(),
                               panel.empty() ? " nothing" : panel);
        }
    }
    return fmt::format("the room has not ended after {} s and {} finds", LONGEST_ROOM, tapped_.size());
}

std::vector<RoomPlayer::Asked> RoomPlayer::asked(const std::vector<Node>& nodes)
{
    std::vector<Asked> wanted;
    // The item may be null here, when a name on the screen is no item of the room; the erase at
    // the end drops those entries.
    auto add = [&](const std::string& shown, const std::vector<const RoomItem*>& items) {
        for (const RoomItem* item : items) {
            wanted.push_back({shown, item});
        }
    };
    if (mode_ == games::HoType::MEMORY) {
        // What the preview showed is kept in mind once it has gone.
        for (const Node& node : inside(nodes, "memoryPreview")) {
            // The preview is read again at each look while it stands, so a name already kept is
            // not added twice.
            if (!node.name.empty() &&
                std::find(remembered_.begin(), remembered_.end(), node.name) == remembered_.end()) {
                remembered_.push_back(node.name);
            }
        }
        // The names stay in the list after their items are tapped; reach() passes over those
        // through `found_`.
        for (const std::string& name : remembered_) {
            add(name, {items_.named(name)});
        }
    } else {
        for (const Node& node : inside(nodes, "panel")) {
            // Pictures are matched by name in every mode but memory, while texts count only in
            // word and anagram rounds. One text may add several items, each of which reach() can
            // then try.
            if (node.className == "Bitmap" && !node.name.empty()) {
                add(node.name, {items_.named(node.name)});
            } else if (!node.text.empty() && mode_ == games::HoType::WORDS) {
                add(node.text, items_.writtenAs(node.text));
            } else if (!node.text.empty() && mode_ == games::HoType::ANAGRAM) {
                add(node.text, items_.scrambledAs(node.text));
            }
        }
    }
    std::erase_if(wanted, [](const Asked& asked) { return asked.item == nullptr; });
    return wanted;
}

// Handles at most one piece per call. A returned text ends the play; nothing returned with `acted`
// still false means that play() may try the next asked item.
std::optional<std::string> RoomPlayer::reach(const std::vector<Node>& nodes, const RoomItem& item, bool& acted)
{
    // A single item is treated as a group of one piece that bears its own name.
    const std::vector<std::string> pieces = item.pieces.empty() ? std::vector<std::string>{item.name} : item.pieces;
    for (const std::string& piece : pieces) {
        const Node* node = itemNode(nodes, piece);
        // Pieces already tapped or not drawn now are passed over, so a group of three takes three
        // calls that tap.
        if (found_.contains(piece) || !node) {
            continue;
        }
        if (node->reachable()) {
            bot_.tap(*node);
            // Recorded at the tap without checking that the room accepted it, so the piece is not
            // tapped again. `found_` answers whether, `tapped_` keeps the order and the number of
            // finds.
            found_.insert(piece);
            tapped_.push_back(piece);
            bot_.wait(FIND_PAUSE);
            acted = true;
            return std::nullopt;
        }
        // The count starts at 0 for a new piece and is never reset, so looks that lie apart add
        // up.
        const int looks = ++blocked_[piece];
        if (shows(nodes, CURTAIN)) {
            // The torch is moved at the first four blocked looks; the fifth gives up.
            if (looks > MOST_TORCH_MOVES) {
                return fmt::format("entry {} ({}) stays out of reach under the torch{}", item.index, piece,
                                   coveredBy(*node));
            }
            steerTorch(nodes, *node);
            acted = true;
            return std::nullopt;
        }
        // Twelve blocked looks are let pass, since what covers the piece may move away; the
        // thirteenth gives up.
        if (looks > MOST_BLOCKED_LOOKS) {
            return fmt::format("entry {} ({}) is drawn at [{}, {}, {}, {}] but no tap reaches it{}", item.index, piece,
                               node->x, node->y, node->width, node->height, coveredBy(*node));
        }
        return std::nullopt;
    }
    return std::nullopt;
}

void RoomPlayer::steerTorch(const std::vector<Node>& nodes, const Node& target)
{
    const Node* torch = nullptr;
    for (const Node& node : nodes) {
        if (node.name == TORCH || node.symbol == TORCH) {
            torch = &node;
        }
    }
    const auto [toX, toY] = centreOf(target);
    if (!torch) {
        // With no torch drawn, a tap at the target's middle takes the place of the drag.
        bot_.run(fmt::format("tap {} {}", toX, toY));
    } else {
        // Held at its middle, the torch is dragged and stays where it is let go.
        const auto [fromX, fromY] = centreOf(*torch);
        bot_.run(fmt::format("press {} {}", fromX, fromY));
        // The drag passes the halfway point: from (100, 200) to (300, 400) it goes through (200,
        // 300).
        bot_.run(fmt::format("move {} {}", (fromX + toX) / 2, (fromY + toY) / 2));
        bot_.run(fmt::format("move {} {}", toX, toY));
        bot_.run(fmt::format("release {} {}", toX, toY));
    }
    bot_.wait(TORCH_PAUSE);
}

std::string RoomPlayer::coveredBy(const Node& piece) const
{
    // Looks afresh, while the middle of the piece still comes from the look that found it blocked.
    const auto nodes = bot_.screen();
    const auto [x, y] = centreOf(piece);
    std::string over;
    bool after = false;
    for (const Node& node : nodes) {
        // Only nodes drawn after the piece can lie over it, so everything up to its first match is
        // ignored.
        if (node.className == piece.className && node.name == piece.name) {
            after = true;
            continue;
        }
        const bool covers = x >= node.x && x <= node.x + node.width && y >= node.y && y <= node.y + node.height;
        // A node that takes no taps itself is left out, even where it covers the middle.
        if (after && covers && node.reachable()) {
            over += fmt::format(" {}{}", node.className, node.name.empty() ? "" : " " + node.name);
        }
    }
    // The text brings its own separator, so callers can append it to a message as it is, and an
    // empty one adds nothing.
    return over.empty() ? "" : "; over its middle lie" + over;
}

}  // namespace journeys
