#pragma once
/// How one game's screens differ from another's, as values: how its pop-ups sit, close and hold the clock,
/// whether the heroine appears and comes back to the screen she was taken from, how its level summary counts,
/// whether its dialogs follow their speakers, and how its maps show their scenes. Every layout, text and table of
/// a screen is data in the game's module; this holds only what the shared code must decide. Each game has one
/// (`ScreenTables.h`).

#include <cstdint>

#include "games/core/HoType.h"

namespace games {

/// When a pop-up keeps the clock still.
enum class PopupClock {
    /// While it is open, if the level's time runs when it opens.
    WHILE_OPEN,
    /// Only a tutorial, and only outside casual play.
    TUTORIALS_OUTSIDE_CASUAL,
};

/// How the level summary counts and what it shows.
enum class SummaryStyle {
    /// The story summary: the time left turns into points one a frame, then the level's points pour into the
    /// story score four a frame while the stars fade in; the score is saved when it opens.
    STORY_STARS,
    /// Counts the time left at two points a second into the level score, then the level score into the game's
    /// total, after a short wait; in the story only the story score shows.
    TIME_TWO_POINTS,
    /// As the two-point count, with the time bonus already in points, which the time line counts down.
    BONUS_POINTS,
};

/// Where the state badges of a scene map stand.
enum class BadgeLayout {
    /// In a row under each scene button.
    UNDER_BUTTON,
    /// At the places that the map's layout gives, one a scene and mode, each turned as the place says.
    MAP_PLACES,
};

struct ScreensTable {
    /// Pop-ups centre themselves on the stage by the size of what they show; otherwise they stay where placed.
    bool popupsCentred = false;
    /// Any click reported on the game's bus closes every open pop-up; otherwise only the pop-up manager closes
    /// them, on their own buttons.
    bool popupsCloseOnAnyClick = false;
    PopupClock popupClock = PopupClock::WHILE_OPEN;
    /// The mode chooser and the continue question are messages; otherwise screens of their own.
    bool choicesAreMessages = true;
    /// The win window of the endless modes is a layout of the message box; otherwise a window of its own.
    bool winInMessageBox = false;
    /// The time-up window is a message like the others; otherwise a screen of its own that its controller closes.
    bool timeUpIsMessage = true;
    /// The difficulty in play is the record's; otherwise the play state's working copy.
    bool difficultyInRecord = true;

    /// The game has the heroine, her wardrobe and the shop.
    bool hasAvatar = false;
    /// The heroine goes back, a moment later, to the screen she was taken from when the screen that took her
    /// goes while that one is still shown.
    bool avatarReturns = false;

    SummaryStyle summary = SummaryStyle::STORY_STARS;

    /// The figures of a dialog grow and shrink with who speaks each line.
    bool dialogSpeakers = false;

    BadgeLayout badges = BadgeLayout::UNDER_BUTTON;
    /// Closed scenes vanish from the map; otherwise every scene shows.
    bool mapHidesClosedScenes = false;
    /// The chooser paints a locked mode flat grey; otherwise it shows it in the off look.
    bool lockedSolid = true;
    /// The game's fourth find mode, after picture, silhouette and word.
    HoType fourthMode = HoType::ANAGRAM;
};

}  // namespace games
