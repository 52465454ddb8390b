/*
 * Holds one constant table per game, from which shared screen code reads its choices. Each
 * function builds its table on the first call and returns the same object by reference from then
 * on, so a caller may keep the reference. The tables carry values and no logic.
 */
#include "games/screens/ScreenTables.h"

namespace games {

const ScreensTable& ashgroveScreens()
{
    // Fields left out take the defaults of `ScreensTable`: here `choicesAreMessages`,
    // `timeUpIsMessage` and `lockedSolid` stay true and `winInMessageBox` stays false. Changing a
    // default there therefore changes this game too.
    static const ScreensTable table{
        .popupsCentred = false,
        .popupsCloseOnAnyClick = false,
        .popupClock = PopupClock::WHILE_OPEN,
        .difficultyInRecord = true,
        .hasAvatar = true,
        .avatarReturns = true,
        .summary = SummaryStyle::STORY_STARS,
        .dialogSpeakers = false,
        .badges = BadgeLayout::UNDER_BUTTON,
        .mapHidesClosedScenes = false,
        .fourthMode = HoType::ANAGRAM,
    };
    return table;
}

const ScreensTable& fernhollowScreens()
{
    static const ScreensTable table{
        .popupsCentred = false,
        .popupsCloseOnAnyClick = true,
        .popupClock = PopupClock::TUTORIALS_OUTSIDE_CASUAL,
        .choicesAreMessages = false,
        .winInMessageBox = true,
        .timeUpIsMessage = false,
        .difficultyInRecord = false,
        .hasAvatar = true,
        .avatarReturns = false,
        .summary = SummaryStyle::TIME_TWO_POINTS,
        .dialogSpeakers = true,
        .badges = BadgeLayout::MAP_PLACES,
        .mapHidesClosedScenes = true,
        .fourthMode = HoType::ANAGRAM,
    };
    return table;
}

const ScreensTable& briarstoneScreens()
{
    // Designated initializers must follow the order in which the struct declares its fields, so a
    // new entry goes in at its declared place.
    static const ScreensTable table{
        .popupsCentred = true,
        .popupsCloseOnAnyClick = true,
        .popupClock = PopupClock::WHILE_OPEN,
        .difficultyInRecord = true,
        .hasAvatar = false,
        .avatarReturns = false,
        .summary = SummaryStyle::BONUS_POINTS,
        .dialogSpeakers = false,
        .badges = BadgeLayout::UNDER_BUTTON,
        .mapHidesClosedScenes = true,
        .lockedSolid = false,
        .fourthMode = HoType::MEMORY,
    };
    return table;
}

}  // namespace games
