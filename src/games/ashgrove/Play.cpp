/*
 * Builds the one table of values that sets up Ashgrove's rounds: item ranges, scoring, hints, the
 * panel below the scene and the memory board's look. The table is filled once, on the first
 * request, and is read through a const reference afterwards.
 */
#include "games/ashgrove/PlayTable.h"

#include "games/ashgrove/RoomTable.h"
#include "games/play/Popups.h"

namespace games {

namespace {

constexpr std::uint32_t INK = 0x392D22;
constexpr std::uint32_t TIME_BLUE = 0x1B7AD0;

// Fills and returns the table by value; a field not set here keeps the default of its type.
RoundTable makeTable()
{
    RoundTable table;
    table.name = "ashgrove";
    table.rooms = ashgroveRooms();
    // Rooms play the find mode the story button or the mode chooser left in the play state.
    table.roomSetsFindMode = false;
    // The ranges count both ends: pictures, anagrams and negatives share items 0 to 11,
    // silhouettes take 12 to 23 and words 23 to 34, while the story draws on 0 to 30 whatever the
    // mode.
    table.layouts = {MissingItemArt::Skip, true, true};
    table.ranges.story = EntryRange{0, 30};
    // The word set starts at 23, so the item at 23 belongs to the silhouettes and the words.
    table.ranges.arcade = {{HoType::IMAGES, {0, 11}},
                           {HoType::ANAGRAM, {0, 11}},
                           {HoType::NEGATIVE, {0, 11}},
                           {HoType::SHAPES, {12, 23}},
                           {HoType::WORDS, {23, 34}}};
    table.negativeSuffix = "_neg";
    table.items = {ItemPlacement::TopLeft, TakeAnimation::Burst, HintGlow::Tint, false};
    table.gems = {25, ScoreField::Level, true, &emberSparks()};
    table.labels = {"BelweC", 26, true};
    table.findField = ScoreField::Level;
    table.keepsTimeBonus = true;
    table.storyCountdown = true;
    table.hint = {5, 10, 10, ScoreField::Level};

    // A reference into the table, so what is set through it is part of the result.
    ThreeSlotStyle& slots = table.slots;
    slots.time = TimeDisplay::Bar;
    slots.timeBar.frame = "time_frame";
    slots.timeBar.background = "time_background";
    slots.timeBar.colour = TIME_BLUE;
    slots.timeBar.at = {32, 6};
    slots.timeBar.length = 471;
    slots.timeBar.thickness = 19;
    slots.timeBarAt = {512, 490};
    slots.countdownAt = {512, 495};
    slots.word = {"_Call421", 24, INK, {}, 140};
    slots.scoreLabel = {"_Belwec", 26, INK, {829, 530}};
    slots.score = {"_TimesBd", 40, INK, {835, 568}, 102};
    slots.itemsLabel = TextSpot{"_Belwec", 26, INK, {176, 530}};
    slots.items = TextSpot{"_TimesBd", 40, INK, {176, 568}};
    slots.findDigits = Digits::Plain;
    slots.cooldown = {60, 104};
    slots.flashesOnHint = true;

    MemoryStyle& memory = table.memory;
    memory.layout = "layouts/play/memory.xml";
    memory.grid = {340, 135, 150, 200, 85};
    memory.countdownPrefix = "time left: ";
    memory.countdown = {"_Call421", 52, INK, {512, 362}};
    table.zoomTip = tutorialPopup(Tutorial::ON_ZOOM);
    table.firstPlayPages = {tutorialPopup(Tutorial::HO), tutorialPopup(Tutorial::GEMS)};
    return table;
}

}  // namespace

// The local static is built on the first call and lives until the program ends, so callers may
// keep the reference.
const RoundTable& ashgroveRound()
{
    static const RoundTable table = makeTable();
    return table;
}

}  // namespace games
