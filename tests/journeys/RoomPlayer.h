#pragma once
/// How the player bot plays a room to its end as a player does: it reads what the panel asks (a picture, a
/// silhouette, a negative, a word or an anagram; in a memory round what the preview showed), finds that item in
/// the room and taps it where a tap reaches it, moving the torch over it first in a room lit by one. It closes the
/// tips and dialogs that stand in the way, and tells precisely what kept a room from its end.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "PlayerBot.h"
#include "RoomItems.h"
#include "games/core/HoType.h"

namespace journeys {

class RoomPlayer {
public:
    /// Seconds of play after which a room that has not ended fails: longer than any room takes to play.
    static constexpr double LONGEST_ROOM = 240;

    /// `ended` tells, from the screen, whether the room's end screen shows.
    RoomPlayer(PlayerBot& bot, const RoomItems& items, games::HoType mode,
               std::function<bool(const std::vector<Node>&)> ended);

    /// Plays until the end screen shows; what stood in the way, or nothing.
    std::optional<std::string> play();
    /// The items tapped, in order.
    const std::vector<std::string>& tapped() const { return tapped_; }

private:
    struct Asked {
        /// What the screen shows of it, for messages.
        std::string shown;
        const RoomItem* item = nullptr;
    };

    std::vector<Asked> asked(const std::vector<Node>& nodes);
    /// Taps the next piece of `item` still to find, or moves the torch over it, setting `acted`; why the item
    /// cannot be found, when it has stood out of reach too long.
    std::optional<std::string> reach(const std::vector<Node>& nodes, const RoomItem& item, bool& acted);
    void steerTorch(const std::vector<Node>& nodes, const Node& target);
    /// What lies over the middle of `piece` and takes its taps, for messages.
    std::string coveredBy(const Node& piece) const;

    PlayerBot& bot_;
    const RoomItems& items_;
    games::HoType mode_;
    std::function<bool(const std::vector<Node>&)> ended_;
    std::set<std::string> found_;
    std::vector<std::string> tapped_;
    /// The items a memory round's preview showed, in its order.
    std::vector<std::string> remembered_;
    /// How many looks each asked item has stood out of reach.
    std::map<std::string, int> blocked_;
};

}  // namespace journeys
