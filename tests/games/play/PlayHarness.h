#pragma once
/// A game on a stage with a room to play, for the round's tests: the game's own play art, layouts and symbols
/// from content/, and a room made on the fly (a background, a grid of items with some panel pictures missing, an
/// overlay over part of them, a gem, decoys, an item in pieces, and the torch's art), played through real taps.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "games/core/GameHarness.h"
#include "games/play/Rooms.h"
#include "games/play/RoundTable.h"
#include "games/screens/ScreenSet.h"

namespace games::testing {

struct TestRoom {
    std::string key = "4";
    int items = 36;
    /// The entry index of an item in three pieces, if the room has one.
    std::optional<int> multiAt;
    /// How many item entries come before the foreground overlay; the rest are drawn over it.
    int overlayAfter = 34;
    int gems = 1;
    int decoys = 0;
    /// Whether item entries carry their words, and whether decorations are centred graphics.
    bool words = true;
    bool graphics = false;
};

/// A room like Fernhollow's: items without words, decorations as centred graphics, two decoys and every item
/// beneath the overlay; its last entry is an item in three pieces unless `inPieces` is off.
inline TestRoom fernhollowRoom(std::string key = "4", bool inPieces = true)
{
    TestRoom room;
    room.key = std::move(key);
    if (inPieces) {
        room.multiAt = 35;
    }
    room.overlayAfter = 36;
    room.decoys = 2;
    room.words = false;
    room.graphics = true;
    return room;
}

/// Where item `index` of a test room stands, and how big item pictures are (stage units).
runtime::Point itemSpot(int index);
inline constexpr double ITEM_SIZE = 30;
/// The overlay covers the room's upper left quarter, so items 0 to 4 and 10 to 14 lie beneath it.
inline constexpr runtime::Rect OVERLAY{0, 0, 500, 260};

/// The module of `game` (its content folder's play files) with `rooms`.
runtime::ModuleContent playModule(const std::string& game, const std::vector<TestRoom>& rooms);

class PlayHarness : public GameHarness {
public:
    PlayHarness(const std::string& gameName, const RoundTable& table,
                const std::vector<TestRoom>& rooms = {TestRoom{}});

    /// Makes the round of `key` and adds it to the game's root, as a controller does.
    runtime::Ref<BaseHO> start(std::string_view key, HoType mode, GameMode road, DifficultLevel difficulty);

    /// Moves time a frame at a time as the run loop does, with the stage's frames, so that clips play and
    /// objects that step every frame step.
    void advance(double ms);

    void doubleTap(double x, double y)
    {
        tap(x, y);
        tap(x, y);
    }
    /// Presses at `from`, moves to `to` in small steps and lets go there.
    void drag(runtime::Point from, runtime::Point to);

    /// Taps a live item of the round (a piece of one in pieces) where a tap really reaches it.
    void tapItem(HoItem& item) { tap(item); }
    /// The live items of the round's find list not yet tapped (for one in pieces, its first piece not tapped).
    std::vector<HoItem*> liveItems() const;
    /// For a loop that plays the round until nothing is left to find: whether something is. Once the list has
    /// not shrunk over `STALLED_PASSES` calls in a row, the test fails naming the live entries and the answer is
    /// false, so that a find that never lands ends the loop instead of tapping for ever.
    bool stillToFind();
    static constexpr int STALLED_PASSES = 60;
    /// What the bus and the round heard of round ends and time-ups.
    int finishes() const { return finishes_; }
    int timeEnds() const { return timeEnds_; }

    /// What lives now, to compare with a baseline.
    struct Alive {
        int timers = 0;
        int tweens = 0;
        std::size_t busListeners = 0;
        std::size_t tickerListeners = 0;
        std::size_t stageListeners = 0;
        std::size_t nodes = 0;
        bool operator==(const Alive&) const = default;
    };
    Alive alive() const;

    const RoundTable& table;
    runtime::Ref<BaseHO> round;
    /// The game's screens, lent to the rounds that `start` makes when `lendScreens` is set: then the rounds show
    /// their tips and tutorials.
    std::unique_ptr<ScreenSet> screens;
    bool lendScreens = false;

private:
    int finishes_ = 0;
    int timeEnds_ = 0;
    std::size_t leftBefore_ = 0;
    int stalled_ = 0;
};

std::ostream& operator<<(std::ostream& out, const PlayHarness::Alive& alive);

}  // namespace games::testing
