#include "games/fernhollow/PlayTable.h"

#include "games/fernhollow/RoomTable.h"
#include "games/play/Popups.h"
#include "games/screens/MessageBox.h"

namespace games {

namespace {

constexpr std::uint32_t MOONLIT = 0xE8F6F4;
constexpr std::uint32_t PALE = 0xDDF2F2;

RoundTable makeTable()
{
    RoundTable table;
    table.name = "fernhollow";
    table.rooms = fernhollowRooms();
    table.difficultyInRecord = false;
    // Words come from the symbols' names, and every item and panel picture must be in the art.
    table.layouts = {MissingItemArt::Refuse, false, false};
    table.ranges.story = EntryRange{0, 30};
    table.ranges.arcade = {{HoType::IMAGES, {0, 11}},
                           {HoType::ANAGRAM, {0, 11}},
                           {HoType::NEGATIVE, {0, 11}},
                           {HoType::SHAPES, {12, 23}},
                           {HoType::WORDS, {24, 35}}};
    table.negativeSuffix = "_hud_neg";
    table.items = {ItemPlacement::Centre, TakeAnimation::Flight, HintGlow::Grow, true};
    table.gems = {100, ScoreField::Total, false, &fadingSparks()};
    table.decoys = {false, true};
    table.labels = {"BelweC", 26, true};
    table.findField = ScoreField::Total;
    table.pointsAtTap = 25;
    table.writesScoreAtTap = true;
    table.arcadeStartsAtZero = true;
    table.endStopsClock = true;
    table.finishedOn = EventPlace::Own;
    table.panelButtonsOn = EventPlace::Own;
    table.hint = {5, 10, 50, ScoreField::Total};

    table.panel = PanelKind::TwelvePlaces;
    table.places.word = {"BelweLtBt", 25, MOONLIT, {}, 196, true};
    table.places.scoreLabel = {"BelweLtBt", 20, PALE, {881, 536}};
    table.places.score = {"BelweLtBt", 36, MOONLIT, {881, 570}, 86};
    table.places.cooldown = {50, 95};

    MemoryStyle& memory = table.memory;
    memory.layout = "layouts/play/memory.xml";
    memory.grid = {266, 157, 181, 274, 93};
    memory.countdown = {"BelweLtBt", 45, MOONLIT, {742, 300}};
    // Memory rounds are story rounds, timed by nothing else: the preview's clock ends with it.
    memory.endsClock = true;
    // Its message box, in its drag and its zoom layouts.
    table.zoomTip = messagePopup(MessageBox::DRAG_LAYOUT);
    table.firstPlayTutorial = messagePopup(MessageBox::ZOOM_LAYOUT);
    return table;
}

}  // namespace

const RoundTable& fernhollowRound()
{
    static const RoundTable table = makeTable();
    return table;
}

}  // namespace games
