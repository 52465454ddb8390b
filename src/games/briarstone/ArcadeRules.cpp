/*
 * Works out the arcade's rules from the record and the difficulty, and writes results and message
 * flags back into that record. recordFinish opens or shuts scenes when a room ends;
 * chooseMapMessages later reads those flags to decide what the map says. Neither saves anything,
 * so the caller has to store the record.
 */
#include "games/briarstone/ArcadeRules.h"

#include <charconv>

namespace games::briarstone {
namespace {

constexpr std::string_view SLOT_PREFIX = "ho";

bool timedLevel(DifficultLevel level)
{
    return level != DifficultLevel::CASUAL;
}

/// The points message of a gate whose scene is still closed: the threshold of that gate at that difficulty.
MapMessage pointsMessage(const Gate& gate, DifficultLevel level)
{
    const std::uint32_t points = level == DifficultLevel::EXPERT ? gate.expertPoints : gate.normalPoints;
    // The threshold itself picks the message, so 2800 serves both the second gate at normal and
    // the first at expert. A new threshold needs its own case, or it gets the 8400 text.
    switch (points) {
    case 1400:
        return MapMessage::REACH_1400;
    case 2800:
        return MapMessage::REACH_2800;
    default:
        return MapMessage::REACH_8400;
    }
}

std::optional<MapMessage> gateMessage(GameInfo& record, const Gate& gate, DifficultLevel level)
{
    SceneInfo& gated = record.sceneInfo[gate.scene];
    SceneInfo& before = record.sceneInfo[gate.before];
    // Announces an opened scene once. For the gate at scene 4 at normal, finishing scene 3 with a
    // total of 900 brings REACH_1400; when the total reaches 1400 and the scene opens, NEXT_OPEN
    // follows on the next visit to the map.
    if (gated.isEnable && !gated.isMsg) {
        gated.isMsg = true;
        return MapMessage::NEXT_OPEN;
    }
    // Past the test above, an unannounced scene is a closed one, so the points are asked for only
    // while the gate is shut, and once.
    if (!before.isMsg && record.checkSceneIsOneComplete(gate.before) && !gated.isMsg) {
        before.isMsg = true;
        return pointsMessage(gate, level);
    }
    return std::nullopt;
}

}  // namespace

DifficultyRules rulesOf(DifficultLevel level)
{
    switch (level) {
    // Casual leaves the switch for the untimed rules at the end.
    case DifficultLevel::CASUAL:
        break;
    case DifficultLevel::NORMAL:
        return {.gameTime = 90, .hintDelay = 30, .timed = true, .bonusPerSecond = 2};
    case DifficultLevel::EXPERT:
        return {.gameTime = 60, .hintDelay = 40, .timed = true, .bonusPerSecond = 6};
    }
    return {.gameTime = 90, .hintDelay = 20, .timed = false, .bonusPerSecond = 0};
}

std::optional<DifficultLevel> difficultyOfButton(std::string_view button)
{
    if (button == "Casual") {
        return DifficultLevel::CASUAL;
    }
    if (button == "Normal") {
        return DifficultLevel::NORMAL;
    }
    if (button == "Expert") {
        return DifficultLevel::EXPERT;
    }
    return std::nullopt;
}

std::optional<std::size_t> slotOfButton(std::string_view button)
{
    if (!button.starts_with(SLOT_PREFIX)) {
        return std::nullopt;
    }
    const std::string_view digits = button.substr(SLOT_PREFIX.size());
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole rest of the name must be a number from 1 to 14: "ho3" gives slot 2, while "ho",
    // "ho0", "ho15" and "ho3x" give none.
    if (error != std::errc() || end != digits.data() + digits.size() || number < 1 || number > SLOT_ROOMS.size()) {
        return std::nullopt;
    }
    return number - 1;
}

bool gateOpen(const Gate& gate, DifficultLevel level, std::uint32_t total)
{
    switch (level) {
    case DifficultLevel::CASUAL:
        break;
    case DifficultLevel::NORMAL:
        // Reaching the threshold exactly is enough.
        return total >= gate.normalPoints;
    case DifficultLevel::EXPERT:
        return total >= gate.expertPoints;
    }
    return true;
}

MapMessages chooseMapMessages(GameInfo& record, DifficultLevel level)
{
    MapMessages shown;
    if (timedLevel(level)) {
        const auto first = gateMessage(record, GATES[0], level);
        const auto second = gateMessage(record, GATES[1], level);
        // Both flags are set either way; only the farther gate's message is shown.
        shown.gate = second ? second : first;
    }
    shown.completed = record.isCompleted();
    if (!shown.completed) {
        return shown;
    }
    SceneInfo& last = record.sceneInfo.back();
    // The flag on the last scene keeps the casual or normal message to one showing between them;
    // the expert message does not look at it and returns on each visit.
    const bool firstTime = record.isFinishedCasualNormal && !last.isMsg;
    if (level == DifficultLevel::CASUAL && firstTime) {
        last.isMsg = true;
        shown.completion = MapMessage::DONE_CASUAL;
    } else if (level == DifficultLevel::NORMAL && firstTime) {
        last.isMsg = true;
        shown.completion = MapMessage::DONE_NORMAL;
    } else if (level == DifficultLevel::EXPERT) {
        shown.completion = MapMessage::DONE_EXPERT;
    }
    return shown;
}

bool recordFinish(GameInfo& record, std::size_t slot, HoType mode, std::uint32_t points, DifficultLevel level)
{
    SceneInfo& scene = record.sceneInfo[slot];
    // A negative round ticks off the picture mode, yet its score is kept under its own mode.
    const HoType doneMode = mode == HoType::NEGATIVE ? HoType::IMAGES : mode;
    scene.hoType[indexOf(doneMode)] = 1;
    // Asked after the mode has been ticked off, so the room that completes the record counts at
    // once.
    const bool opensExpert = level != DifficultLevel::EXPERT && record.isCompleted();
    if (opensExpert) {
        record.isFinishedCasualNormal = true;
    }
    // A replay replaces the score it had, higher or lower.
    scene.score[indexOf(mode)] = points;
    // This must come before the gates. Finishing slot 3 opens scene 4 here, and with a total of
    // 900 at normal the loop below shuts it again; the other way round, the gate would be
    // bypassed.
    if (slot + 1 < record.sceneInfo.size()) {
        record.sceneInfo[slot + 1].isEnable = true;
    }
    if (timedLevel(level)) {
        // Summed after the new score is written, so the gates are weighed with this room included.
        const std::uint32_t total = record.getTotalScore();
        for (const Gate& gate : GATES) {
            record.sceneInfo[gate.scene].isEnable = gateOpen(gate, level, total);
        }
    }
    return opensExpert;
}

}  // namespace games::briarstone
