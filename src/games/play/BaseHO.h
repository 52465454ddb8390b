#pragma once
/// A hidden-object round in a room: the one class that plays every room of the three games from the room's
/// layout and the game's round table. Built, it holds the room's pictures, items, gems and decoys; put on the
/// display, it chooses the items to find for its find mode, makes the first three live (all of them from memory)
/// and shows the panel, or the memory preview. Each find scores, lets the next waiting item go live and, after
/// the last, ends the round: a pause, the blur, "SCENE_FINISHED". The hint shows the first item still to be found.
///
/// Its parts: the room and its build here, the panel and its buttons in BaseHOPanel.cpp, the item taps and finds in
/// BaseHOTaps.cpp, the clock and the ending in BaseHOEnding.cpp.
///
/// A round has one outcome. Once every chosen item is tapped the clock is held still and the room takes no more
/// taps; once the countdown has run out, it takes no finds and never finishes. Destroying it, at any moment,
/// ends everything it started.

#include <optional>
#include <vector>

#include "games/core/HoType.h"
#include "games/core/PauseHold.h"
#include "games/play/BaseGameScene.h"
#include "games/play/ChosenEntries.h"
#include "games/play/PanelButtons.h"
#include "games/play/PanelFeed.h"
#include "games/play/RoomBuilder.h"
#include "games/play/panel/ItemPanel.h"

namespace games {

class MemoScreen;
class BadClick;

class BaseHO : public BaseGameScene {
public:
    /// Made with `runtime::make`; `mode` is the find mode it plays.
    BaseHO(Game& game, const RoundTable& table, const RoomInfo& room, CheckedLayout layout, HoType mode,
           RoundRoad road);
    ~BaseHO() override;

    const RoomInfo& room() const { return room_; }
    HoType mode() const { return mode_; }
    /// The findable entries by entry index, and those chosen, in find-list order.
    const std::vector<runtime::Ref<FindEntry>>& itemArr() const { return built_.entries; }
    std::vector<FindEntry*> hoItemArr() const;
    const BuiltRoom& built() const { return built_; }
    ItemPanel* panel() const override { return panel_; }
    MemoScreen* memoryScreen() const { return preview_.get(); }
    /// The seconds on the countdown: what the level's time bonus and stars read, after the round is destroyed too.
    int secondsLeft() const;
    bool timeUp() const { return timeUp_; }

    /// Stars of a story round, into scene record `sceneNumber` of the record in use when they beat it.
    void checkStarsInButton(std::uint32_t sceneNumber) override;
    /// Hears the panel's buttons again.
    void addPanelListeners();
    /// Lets the clock go on that the panel's map button held still, when the player comes back from the map.
    void backFromMap() { mapHold_.release(); }

    void destroy() override;

protected:
    void createScene() override;
    void onHitClick() override;
    HoItem* getItem() override;
    bool allItemTaken() const override;
    bool tapFound(const runtime::Event& tap) override;

private:
    void isAdded();
    void generateRandomItem();
    void preparePanel();
    FlightPlaces flightPlaces();
    void removePanelListeners();
    void onPanelBtnClicked(const ButtonClick& click);
    void onMapButton(const ButtonClick& click);
    void holdForMap();
    void itemclicked(runtime::Event& event);
    void itemtaken(runtime::Event& event);
    void onTimeEnd(runtime::Event& event);
    void gemArrived(const GemStyle& gem);
    void goodLabel();
    void liftPages();
    void holdClock();
    void checkAllTaken();
    FindEntry* entryOf(const runtime::Object* poster) const;

    const RoomInfo& room_;
    CheckedLayout layout_;
    HoType mode_;
    BuiltRoom built_;
    std::optional<ChosenEntries> chosen_;
    runtime::Ref<BaseScene> panelScene_;
    ItemPanel* panel_ = nullptr;
    runtime::Ref<MemoScreen> preview_;
    std::vector<runtime::Weak<BadClick>> labels_;
    /// The room's tutorial pages: whole screens, so they stand over the panel too while they show.
    std::vector<runtime::Weak<runtime::DisplayObject>> pages_;
    std::vector<FindEntry*> firstTapHeard_;
    PauseHold clockHold_;
    PauseHold mapHold_;
    const runtime::Object* foundTap_ = nullptr;
    PanelButtons buttons_;
    /// Where the map is opened from a click on the bus, the round hears it from its build to its end, taps or no
    /// taps: the map must not open over a clock that runs on.
    PanelButtons mapButton_;
    bool started_ = false;
    bool timeUp_ = false;
    bool destroyed_ = false;
};

}  // namespace games
