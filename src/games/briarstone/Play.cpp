/*
 * Fills one RoundTable with the town's rooms, scoring, labels and panel positions, and shares it
 * through briarstoneRound(). The memory mode draws on the same table for its road and panels, so a
 * change here reaches that mode as well as the hidden-object rounds.
 */
#include "games/briarstone/PlayTable.h"

#include "games/briarstone/RoomTable.h"
#include "games/play/Popups.h"

namespace games {

namespace {

constexpr std::uint32_t BROWN = 0x6E4922;
constexpr std::uint32_t DARK = 0x3A2410;

RoundTable makeTable()
{
    RoundTable table;
    table.name = "briarstone";
    table.rooms = briarstoneRooms();
    table.layouts = {MissingItemArt::Skip, true, true};
    // Every round chooses from the whole room; a memory round always asks for six.
    table.memoryCount = 6;
    table.negativeSuffix = "_neg";
    table.items = {ItemPlacement::TopLeft, TakeAnimation::Burst, HintGlow::Tint, false};
    // The table keeps the address of the sparks, so the object behind emberSparks() has to live as
    // long as the table, which is until the program ends.
    table.gems = {25, ScoreField::Total, true, &emberSparks()};
    table.labels = {"_Komix", 26, false};
    // Finds, gems and hints all name the same score field; changing one alone would split the
    // points between fields.
    table.findField = ScoreField::Total;
    table.writesScoreAtTap = true;
    table.arcadeStartsAtZero = true;
    table.hint = {5, 10, 0, ScoreField::Total};

    // A reference into `table`, as is `memory` below: what is set through it lands in the returned
    // table.
    ThreeSlotStyle& slots = table.slots;
    slots.time = TimeDisplay::ClockHand;
    // Above the panel's frame, on the tiles, where no line runs through it.
    slots.countdownAt = {512, 474};
    slots.word = {"_Komix", 16, BROWN, {}, 160};
    slots.scoreLabel = {"_Gentium", 24, DARK, {914, 523}};
    slots.score = {"_Gentium", 25, DARK, {970, 523}};
    slots.findDigits = Digits::AtLeastTwo;
    slots.cooldown = {66, std::nullopt};

    MemoryStyle& memory = table.memory;
    memory.layout = "layouts/play/memory.xml";
    memory.grid = {340, 135, 180, 200, 85};
    // The space at the end is part of the text and keeps it apart from what follows the prefix.
    memory.countdownPrefix = "time left: ";
    memory.countdown = {"_Komix", 26, BROWN, {512, 372}};
    memory.caption = {{"Remember visible items", {"_Komix", 26, BROWN, {512, 152}}}};
    table.zoomTip = tutorialPopup(Tutorial::ON_ZOOM);
    table.firstPlayTutorial = tutorialPopup(Tutorial::ZOOM);
    return table;
}

}  // namespace

const RoundTable& briarstoneRound()
{
    // Made at the first call, which is also when the rooms and both tutorial popups are asked for;
    // later calls reuse them.
    static const RoundTable table = makeTable();
    return table;
}

}  // namespace games
