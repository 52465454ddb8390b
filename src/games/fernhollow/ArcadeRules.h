#pragma once
/// The rules of Fernhollow's arcade, apart from any screen: which room each map slot plays, the countdown and hint
/// times of each difficulty, how a finished scene is scored into the record, the two score gates that open the
/// fifth and the tenth scene, and the messages that the map tells after a summary.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/core/DifficultLevel.h"
#include "games/core/GameInfo.h"
#include "games/core/HoType.h"

namespace games::fernhollow {

inline constexpr std::uint32_t ARCADE_SCENES = 14;
/// What the map's buttons count from, "ho1" being scene 0.
inline constexpr std::string_view MAP_BUTTON_PREFIX = "ho";

struct ArcadeSlot {
    std::string_view room;
    /// Its picture variant is played in negative.
    bool negativePicture = false;
    /// Marked as haunted for the scene it starts.
    bool ghost = false;
};

const std::array<ArcadeSlot, ARCADE_SCENES>& arcadeSlots();

/// The scene that map button `name` picks ("ho1" is 0), if it is one.
std::optional<std::uint32_t> mapPick(std::string_view name);

/// The variant that a picked scene plays in: the picture variant of a negative slot turns negative.
HoType playedMode(const ArcadeSlot& slot, HoType chosen);

struct CountdownTimes {
    std::int32_t seconds = 0;
    double hintDelay = 0;
};

/// The times of a difficulty chosen for a fresh run, and of one continued from the record, which are longer.
CountdownTimes freshTimes(DifficultLevel difficulty);
CountdownTimes continuedTimes(DifficultLevel difficulty);

/// The scene's done flag that a find mode marks: a negative picture counts as the picture.
std::size_t doneFlagOf(HoType mode);

/// The points that the seconds left on the countdown add at each difficulty.
std::int32_t timeBonus(DifficultLevel difficulty, std::int32_t secondsShown);

struct SceneEnd {
    /// The points of the scene as it left them, which the summary shows.
    std::int32_t levelScore = 0;
    /// With the time bonus: what the record keeps for the variant.
    std::int32_t storedScore = 0;
};

/// Scores scene `scene` in `mode` into `record`: its done flag and score (replacing the variant's earlier score,
/// better or worse), the next scene opened, the gates and, where the record is complete, the flag that opens
/// expert.
SceneEnd scoreSceneEnd(GameInfo& record, DifficultLevel difficulty, std::uint32_t scene, HoType mode,
                       std::int32_t points, std::int32_t secondsShown);

/// The total that gate `gate` (0 or 1) asks for, or none at casual difficulty.
std::optional<std::uint32_t> gateThreshold(std::size_t gate, DifficultLevel difficulty);
/// The scene that gate `gate` opens, and the scene before it.
std::uint32_t gatedScene(std::size_t gate);
/// Opens or closes the gated scenes by the record's total score.
void applyGates(GameInfo& record, DifficultLevel difficulty);

struct MapMessage {
    std::string first;
    std::string second;
};

/// The messages that the map tells after the summary of scene `played`, in the order they are shown, marking
/// what they tell in the record.
std::vector<MapMessage> messagesAfterSummary(GameInfo& record, DifficultLevel difficulty, std::uint32_t played,
                                             bool finishedCasualNormal);

}  // namespace games::fernhollow
