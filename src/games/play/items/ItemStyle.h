#pragma once
/// How a game's findable items, bonus gems and decoys look and behave, as values of its round table.

#include <string>

#include "games/play/effects/Explosion.h"
#include "games/play/rules/Scores.h"

namespace games {

/// Where a layout's position puts an item's picture.
enum class ItemPlacement { TopLeft, Centre };

/// How a found item goes: it bursts into tiles and shrinks where it stood, or flies up and on to its panel place.
enum class TakeAnimation { Burst, Flight };

/// What goes with a hint's glow: an orange tint, or growing.
enum class HintGlow { Tint, Grow };

struct ItemStyle {
    ItemPlacement placement = ItemPlacement::TopLeft;
    TakeAnimation take = TakeAnimation::Burst;
    HintGlow glow = HintGlow::Tint;
    /// Whether a multi-part item rewrites its panel text as its pieces are tapped.
    bool recountsPieces = false;
};

struct GemStyle {
    int points = 25;
    ScoreField field = ScoreField::Total;
    /// Whether the gem goes once its burst is over, or stays, empty, to the room's end.
    bool goesAfterBurst = true;
    const SparkStyle* sparks = nullptr;
};

struct DecoyStyle {
    /// Whether a decoy fades once and goes, or hears taps to the end (each starting the fade again) and stays.
    bool fadesOnce = true;
    bool smoothed = false;
};

struct LabelStyle {
    /// The bold label font of the game's art.
    std::string font = "_Belwec";
    double size = 26;
    /// Whether the label of a find shows its "+25"; a game may let it only pulse the score.
    bool showsGoodText = true;
};

}  // namespace games
