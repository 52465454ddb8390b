#pragma once
/// Everything in which one game's hidden-object round differs from another's, as values: its rooms and the rules
/// of their layouts, the ranges its rounds choose from, how its items, gems, decoys and labels behave, how it
/// scores, which panel it shows and how, and its memory preview. Each game's folder holds one; the round reads it
/// and never asks which game it is.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/play/RoomCatalogue.h"
#include "games/play/items/ItemStyle.h"
#include "games/play/panel/BaseTimeBar.h"
#include "games/play/rules/ItemChoice.h"
#include "games/play/rules/MemoryGrid.h"
#include "games/play/rules/Penalties.h"
#include "runtime/display/DisplayObject.h"

namespace games {

class Game;
class BaseHO;
class ScreenSet;

/// Where a game's round posts "SCENE_FINISHED" and hears its panel's buttons: on the bus, or on the round and
/// the panel themselves.
enum class EventPlace { Bus, Own };

/// A text the panels and the preview make, and where it stands.
struct TextSpot {
    std::string font;
    double size = 12;
    std::uint32_t colour = 0;
    runtime::Point at;
    /// 0 or 1 fits the text; more wraps it at that width.
    double width = 1;
    bool bold = false;
};

/// The hint cooldown clip: frames 1 to `sweepEnd` are tweened over the cooldown, then the clip plays on to its
/// ready frame by itself, or is hidden.
struct CooldownStyle {
    int sweepEnd = 60;
    /// The frame shown while the hint is ready; none: the clip is hidden then.
    std::optional<int> readyFrame;
};

/// How the three-slot panel shows the time of a level with a countdown.
enum class TimeDisplay { Bar, ClockHand };

struct ThreeSlotStyle {
    TimeDisplay time = TimeDisplay::Bar;
    TimeBarSpec timeBar;
    /// The time bar's centre line, and where the countdown stands.
    runtime::Point timeBarAt;
    runtime::Point countdownAt;
    /// The word of a word round in a slot.
    TextSpot word;
    TextSpot scoreLabel;
    TextSpot score;
    /// The items counter, when the panel has one.
    std::optional<TextSpot> itemsLabel;
    std::optional<TextSpot> items;
    /// How the score is written after a find.
    Digits findDigits = Digits::Plain;
    CooldownStyle cooldown;
    /// Whether a hint's penalty makes the score flash red.
    bool flashesOnHint = false;
};

struct TwelvePlaceStyle {
    TextSpot word;
    TextSpot scoreLabel;
    TextSpot score;
    CooldownStyle cooldown;
};

struct MemoryStyle {
    /// The preview's asset list in the game's module.
    std::string layout;
    MemoryGrid grid;
    /// The countdown text: what comes before the number, and its look.
    std::string countdownPrefix;
    TextSpot countdown;
    /// A line of its own, when the preview has one.
    std::optional<std::pair<std::string, TextSpot>> caption;
    /// Whether closing the preview ends the level's clock (a game whose memory rounds have no countdown).
    bool endsClock = false;
};

enum class PanelKind { ThreeSlots, TwelvePlaces };

/// A pop-up of the game's screens that the round shows: made from the screens of the load, put where the round
/// says; null when the game's module has none.
using PopupMaker = std::function<runtime::Ref<runtime::DisplayObject>(ScreenSet&)>;

struct RoundTable {
    /// How messages name the game's rooms ("ashgrove" gives "ashgrove room 4_2").
    std::string name;
    RoomCatalogue rooms;
    /// Whether a room takes the find mode it is made with; otherwise it plays the one the play state holds.
    bool roomSetsFindMode = true;
    /// Whether the difficulty is the progress record's; otherwise the play state's.
    bool difficultyInRecord = true;
    LayoutRules layouts;
    ChoiceRanges ranges;
    /// The number of items of a memory round when the game fixes it; otherwise the road sets it.
    std::optional<int> memoryCount;
    /// What is added to an item's symbol for its panel pictures; pictures that are missing fall back to the
    /// item's own.
    std::string panelSuffix = "_hud";
    std::string negativeSuffix = "_neg";

    ItemStyle items;
    GemStyle gems;
    DecoyStyle decoys;
    LabelStyle labels;

    /// Where finds (slot scores and memory finds) add their points.
    ScoreField findField = ScoreField::Total;
    /// Points added at the tap on an item, and whether the score is written again then.
    int pointsAtTap = 0;
    bool writesScoreAtTap = false;
    /// Whether an arcade round starts its score from 0.
    bool arcadeStartsAtZero = false;
    /// Whether the countdown's time left is kept as the level's time bonus.
    bool keepsTimeBonus = false;
    /// Whether story rounds have a countdown; outside the story, every round not at casual difficulty has one.
    bool storyCountdown = false;
    /// Whether the end of a round stops the level's clock at once.
    bool endStopsClock = false;
    EventPlace finishedOn = EventPlace::Bus;
    EventPlace panelButtonsOn = EventPlace::Bus;
    HintPenalty hint;

    PanelKind panel = PanelKind::ThreeSlots;
    std::string panelLayout = "layouts/play/panel.xml";
    ThreeSlotStyle slots;
    TwelvePlaceStyle places;
    MemoryStyle memory;

    /// The tip shown after the first zoom of a run, the first-play tutorial, and the tutorial pages shown while
    /// the first story step has no stars; a game without one leaves it empty. They show when the road lends the
    /// round the game's screens.
    PopupMaker zoomTip;
    PopupMaker firstPlayTutorial;
    std::vector<PopupMaker> firstPlayPages;
};

}  // namespace games
