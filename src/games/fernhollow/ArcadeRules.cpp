/*
 * Holds the arcade's rules as plain functions over the saved record, with no screens or timers
 * involved. `scoreSceneEnd` writes a finished scene into the record and lets `applyGates` settle
 * the gated scenes; `messagesAfterSummary` then reads the outcome and marks what has been told, so
 * it has to run after the scoring. Scenes are counted from zero throughout, while map buttons
 * count from one.
 */
#include "games/fernhollow/ArcadeRules.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace games::fernhollow {
namespace {

constexpr std::int32_t FRESH_SECONDS = 60;
constexpr std::int32_t FRESH_EXPERT_SECONDS = 30;
constexpr std::int32_t CONTINUED_SECONDS = 70;
constexpr std::int32_t CONTINUED_EXPERT_SECONDS = 50;
constexpr double HINT_DELAY = 10;
constexpr double EXPERT_HINT_DELAY = 20;
constexpr std::int32_t NORMAL_POINTS_A_SECOND = 2;
constexpr std::int32_t EXPERT_POINTS_A_SECOND = 6;

/// The gates' totals at normal difficulty; expert asks for twice as much.
constexpr std::uint32_t GATE_TOTALS[] = {2400, 4800};
constexpr std::uint32_t EXPERT_FACTOR = 2;
// Paired by index with `GATE_TOTALS`: scene 4, the fifth on the map, needs 2400 points at normal
// difficulty, and scene 9 needs 4800. Both lists must keep the same length.
constexpr std::uint32_t GATED_SCENES[] = {4, 9};
/// The four variants whose done flags the map shows.
constexpr std::size_t VARIANTS = 4;

constexpr std::string_view UNLOCKED = "Well done! next level available!";

// The position is the scene number that the record's entries are kept under, so moving a row would
// hand a player's saved score to another room. Map button 1 is scene 0 and leads to room "4".
constexpr std::array<ArcadeSlot, ARCADE_SCENES> SLOTS{{
    {"4", false, false},
    {"14", true, false},
    {"8", false, false},
    {"6", true, true},
    {"5", true, false},
    {"3", false, false},
    {"12", true, true},
    {"1", true, true},
    {"9", false, false},
    {"13", false, false},
    {"2", true, false},
    {"7", false, false},
    {"11", false, false},
    {"10", true, true},
}};

std::size_t variantsDone(const SceneInfo& scene)
{
    // A list shorter than four is counted as far as it goes, and entries past the fourth are left
    // out. Flags of 1, 0, 1, 0 give 2.
    const auto end = scene.hoType.begin() + static_cast<std::ptrdiff_t>(std::min(VARIANTS, scene.hoType.size()));
    return static_cast<std::size_t>(std::count(scene.hoType.begin(), end, 1U));
}

bool timed(DifficultLevel difficulty)
{
    return difficulty != DifficultLevel::CASUAL;
}

}  // namespace

const std::array<ArcadeSlot, ARCADE_SCENES>& arcadeSlots()
{
    return SLOTS;
}

std::optional<std::uint32_t> mapPick(std::string_view name)
{
    if (!name.starts_with(MAP_BUTTON_PREFIX)) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(MAP_BUTTON_PREFIX.size());
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole rest of the name must be a number from 1 to 14: an empty rest, "0", "15", "3x" and
    // a number too large for the type are all refused, while "14" gives scene 13.
    if (error != std::errc() || end != digits.data() + digits.size() || number < 1 || number > ARCADE_SCENES) {
        return std::nullopt;
    }
    return number - 1;
}

HoType playedMode(const ArcadeSlot& slot, HoType chosen)
{
    // Only the images variant changes, and only in a slot with a negative picture; any other
    // choice is played as chosen.
    return slot.negativePicture && chosen == HoType::IMAGES ? HoType::NEGATIVE : chosen;
}

CountdownTimes freshTimes(DifficultLevel difficulty)
{
    if (difficulty == DifficultLevel::EXPERT) {
        return {FRESH_EXPERT_SECONDS, EXPERT_HINT_DELAY};
    }
    return {FRESH_SECONDS, HINT_DELAY};
}

CountdownTimes continuedTimes(DifficultLevel difficulty)
{
    if (difficulty == DifficultLevel::EXPERT) {
        return {CONTINUED_EXPERT_SECONDS, EXPERT_HINT_DELAY};
    }
    return {CONTINUED_SECONDS, HINT_DELAY};
}

std::size_t doneFlagOf(HoType mode)
{
    // The negative picture is the images variant in another form, so it shares that flag and
    // score, and a slot that has it can still be completed.
    return mode == HoType::NEGATIVE ? static_cast<std::size_t>(HoType::IMAGES) : static_cast<std::size_t>(mode);
}

// 20 seconds left are worth 40 points at normal difficulty, 120 at expert and none at casual.
std::int32_t timeBonus(DifficultLevel difficulty, std::int32_t secondsShown)
{
    switch (difficulty) {
    case DifficultLevel::NORMAL:
        return secondsShown * NORMAL_POINTS_A_SECOND;
    case DifficultLevel::EXPERT:
        return secondsShown * EXPERT_POINTS_A_SECOND;
    case DifficultLevel::CASUAL:
        break;
    }
    return 0;
}

// The order of steps matters. The done flag is set before `isCompleted` is asked, so the variant
// that completes the map counts at once, and the score is stored before the gates are applied, so
// their total includes it. A scene number or variant outside the record's lists throws.
SceneEnd scoreSceneEnd(GameInfo& record, DifficultLevel difficulty, std::uint32_t scene, HoType mode,
                       std::int32_t points, std::int32_t secondsShown)
{
    SceneInfo& info = record.sceneInfo.at(scene);
    const std::size_t flag = doneFlagOf(mode);
    info.hoType.at(flag) = 1;
    const SceneEnd end{points, points + timeBonus(difficulty, secondsShown)};
    // Expert is opened by a complete map at casual or normal difficulty only.
    if (difficulty != DifficultLevel::EXPERT && record.isCompleted()) {
        record.isFinishedCasualNormal = true;
    }
    // The latest result replaces the earlier one even when it is lower. A negative score is stored
    // as 0, since the unsigned field would turn it into a huge number.
    info.score.at(flag) = static_cast<std::uint32_t>(std::max(end.storedScore, 0));
    if (scene + 1 < ARCADE_SCENES) {
        // This opens a gated scene too, and at casual difficulty it stays open. At the others
        // `applyGates` has the last word: finishing scene 3 at normal difficulty with a total of
        // 2000 leaves scene 4 closed.
        record.sceneInfo.at(scene + 1).isEnable = true;
    }
    if (timed(difficulty)) {
        applyGates(record, difficulty);
    }
    return end;
}

// Nothing at casual difficulty, which has no gates. Expert doubles the totals to 4800 and 9600.
// `gate` is not checked and must be 0 or 1.
std::optional<std::uint32_t> gateThreshold(std::size_t gate, DifficultLevel difficulty)
{
    if (!timed(difficulty)) {
        return std::nullopt;
    }
    const std::uint32_t normal = GATE_TOTALS[gate];
    return difficulty == DifficultLevel::EXPERT ? normal * EXPERT_FACTOR : normal;
}

std::uint32_t gatedScene(std::size_t gate)
{
    return GATED_SCENES[gate];
}

void applyGates(GameInfo& record, DifficultLevel difficulty)
{
    const std::uint32_t total = record.getTotalScore();
    for (std::size_t gate = 0; gate < std::size(GATED_SCENES); ++gate) {
        if (const auto threshold = gateThreshold(gate, difficulty)) {
            // A replay that lowers a stored score can close a gate that was open.
            record.sceneInfo.at(gatedScene(gate)).isEnable = total >= *threshold;
        }
    }
}

// Changes the record as well as reading it: `isMsg` marks a scene whose message has been told, so
// that it is not repeated. Gives at most two messages, one about a gate and then the one for a
// complete map.
std::vector<MapMessage> messagesAfterSummary(GameInfo& record, DifficultLevel difficulty, std::uint32_t played,
                                             bool finishedCasualNormal)
{
    std::vector<MapMessage> shown;
    if (timed(difficulty)) {
        std::optional<MapMessage> gateMessage;
        for (std::size_t gate = 0; gate < std::size(GATED_SCENES); ++gate) {
            SceneInfo& opened = record.sceneInfo.at(gatedScene(gate));
            const SceneInfo& before = record.sceneInfo.at(gatedScene(gate) - 1);
            if (opened.isEnable && !opened.isMsg) {
                gateMessage = MapMessage{std::string(UNLOCKED), ""};
                opened.isMsg = true;
            } else if (played == gatedScene(gate) - 1 && variantsDone(before) == 1 && !opened.isMsg) {
                gateMessage = MapMessage{
                    fmt::format("To unlock more levels reach {} points in total!", *gateThreshold(gate, difficulty)),
                    ""};
            }
        }
        // When both gates speak at once, only the second is told; the marks of both stay.
        if (gateMessage) {
            shown.push_back(std::move(*gateMessage));
        }
    }
    if (!record.isCompleted()) {
        return shown;
    }
    // The last scene is not a gated one, so its mark is free to record that the completion message
    // has been told.
    SceneInfo& last = record.sceneInfo.back();
    const std::uint32_t total = record.getTotalScore();
    if (difficulty == DifficultLevel::CASUAL && finishedCasualNormal && !last.isMsg) {
        shown.push_back({"", "You’ve completed the game in the casual mode with 4 stars in each level!\n"
                             "Expert mode is now unlocked in the main menu!"});
        last.isMsg = true;
    } else if (difficulty == DifficultLevel::NORMAL && finishedCasualNormal && !last.isMsg) {
        shown.push_back({"", fmt::format("You’ve completed the game in the normal mode with the score of {} pts in "
                                         "total and 4 stars in each level!\nExpert mode is now unlocked in the main "
                                         "menu!",
                                         total)});
        last.isMsg = true;
    } else if (difficulty == DifficultLevel::EXPERT) {
        shown.push_back({"", fmt::format("You’ve completed the game in the expert mode with the score of {} pts in "
                                         "total and 4 stars in each level!\nThank you for playing Gloamwick!",
                                         total)});
    }
    return shown;
}

}  // namespace games::fernhollow
