/*
 * Builds the list of rooms for the journeys to play, one game after another into a single vector.
 * Arcade cases pair each map slot with each of its chooser's buttons, while story cases pass
 * through one filter that drops a repeat of a room already listed in the same way. Ashgrove's
 * story is read from its module's map; the other cases come from tables compiled into the games.
 * Scenes count from 0 in the cases and from 1 in the labels.
 */
#include "RoomCases.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "games/ashgrove/ArcadeModeControllerTraining.h"
#include "games/ashgrove/PlayTable.h"
#include "games/briarstone/ArcadeRules.h"
#include "games/briarstone/PlayTable.h"
#include "games/core/AssetList.h"
#include "games/fernhollow/ArcadeRules.h"
#include "games/fernhollow/PlayTable.h"
#include "games/fernhollow/StoryTable.h"

namespace journeys {
namespace {

using games::HoType;

struct ChooserButton {
    std::string_view name;
    HoType mode;
};

/// The find-mode choosers: Ashgrove's and Fernhollow's offer the anagram, Briarstone's the memory round.
constexpr std::array<ChooserButton, 4> ANAGRAM_CHOOSER{{{"ByPicture", HoType::IMAGES},
                                                        {"BySilhouete", HoType::SHAPES},
                                                        {"ByWord", HoType::WORDS},
                                                        {"ByAnagram", HoType::ANAGRAM}}};
constexpr std::array<ChooserButton, 4> MEMORY_CHOOSER{{{"ByPicture", HoType::IMAGES},
                                                       {"BySilhouete", HoType::SHAPES},
                                                       {"ByWord", HoType::WORDS},
                                                       {"RememberBtn", HoType::MEMORY}}};

constexpr std::string_view STORY_MAP = "layouts/screens/MapaQuest.xml";
constexpr std::string_view ROOM_STEP = "ho_";

/// The items a round asks for, a memory round counting what its game or its road sets.
template <typename Count> int itemsOf(HoType mode, const std::optional<Count>& memoryCount)
{
    // The count matters only in memory mode: a memory round with a count of 6 asks for 6, while a
    // word round with that same count still asks for ITEMS_PER_ROUND, as does a memory round
    // without a count.
    return mode == HoType::MEMORY && memoryCount ? static_cast<int>(*memoryCount) : games::ITEMS_PER_ROUND;
}

/// Adds a story step unless an earlier step already plays its room the same way: in its mode and, for a memory
/// round, with as many items, since a round of six asks for what a round of three never does.
void addStoryStep(std::vector<RoomCase>& cases, RoomCase step)
{
    // The vector is shared by the games and both roads, so game and road must be compared too; an
    // arcade case never hides a story step. Of several equal steps the first one added stays, and
    // with it that step's scene number.
    const bool known = std::any_of(cases.begin(), cases.end(), [&step](const RoomCase& earlier) {
        return earlier.game == step.game && earlier.road == Road::Story && earlier.room == step.room &&
               earlier.mode == step.mode && earlier.items == step.items;
    });
    if (!known) {
        cases.push_back(std::move(step));
    }
}

void ashgroveCases(const runtime::ModuleFile& module, std::vector<RoomCase>& cases)
{
    // The slots have no count here: the loop ends at the first slot for which no room comes back.
    for (std::uint32_t slot = 0; const auto room = games::ashgrove::ArcadeModeControllerTraining::roomOfSlot(slot);
         ++slot) {
        for (const ChooserButton& button : ANAGRAM_CHOOSER) {
            // The item count keeps its default, since this chooser offers no memory round.
            cases.push_back(
                {"ashgrove", Road::Arcade, std::string(*room), button.mode, slot, std::string(button.name)});
        }
    }
    const games::AssetList map = games::AssetList::load(module, STORY_MAP);
    for (const games::AssetEntry& asset : map.entries()) {
        // An entry must carry all three to be a story step; the dereferences of the scene number
        // and the mode below rely on this check.
        if (!asset.btnName.starts_with(ROOM_STEP) || !asset.sceneNum || !asset.hoType) {
            continue;
        }
        const auto mode = static_cast<HoType>(*asset.hoType);
        // The room key is what follows the prefix, so a button "ho_2_2" gives the room "2_2".
        addStoryStep(cases, {"ashgrove", Road::Story, asset.btnName.substr(ROOM_STEP.size()), mode, *asset.sceneNum, "",
                             itemsOf(mode, asset.memoCount)});
    }
}

void fernhollowCases(std::vector<RoomCase>& cases)
{
    const auto& slots = games::fernhollow::arcadeSlots();
    for (std::uint32_t slot = 0; slot < slots.size(); ++slot) {
        for (const ChooserButton& button : ANAGRAM_CHOOSER) {
            // The slot may turn the button's mode into another, so the case keeps both: the mode
            // that is played and the button that is tapped to get it.
            cases.push_back({"fernhollow", Road::Arcade, std::string(slots[slot].room),
                             games::fernhollow::playedMode(slots[slot], button.mode), slot, std::string(button.name)});
        }
    }
    const auto steps = games::fernhollow::storySteps();
    // The scene is the row's place among all the steps, those that play no room included: a room
    // in the third row gets scene 2 even if the two rows before it are not rooms.
    for (std::uint32_t step = 0; step < steps.size(); ++step) {
        const games::fernhollow::StoryStep& row = steps[step];
        if (row.kind == games::fernhollow::StepKind::ROOM) {
            addStoryStep(cases, {"fernhollow", Road::Story, std::string(row.scene), row.mode, step, "",
                                 itemsOf(row.mode, row.items)});
        }
    }
}

void briarstoneCases(std::vector<RoomCase>& cases)
{
    const auto& slots = games::briarstone::SLOT_ROOMS;
    for (std::uint32_t slot = 0; slot < slots.size(); ++slot) {
        for (const ChooserButton& button : MEMORY_CHOOSER) {
            // Only the RememberBtn case takes the round's memory count; the other three buttons
            // ask for the usual number.
            cases.push_back({"briarstone", Road::Arcade, std::string(slots[slot]), button.mode, slot,
                             std::string(button.name), itemsOf(button.mode, games::briarstoneRound().memoryCount)});
        }
    }
}

}  // namespace

std::string RoomCase::label() const
{
    // The count is part of the label because two story steps may differ in nothing else but their
    // scene, for example "memory of 3" and "memory of 6".
    const std::string way = mode == HoType::MEMORY ? fmt::format("memory of {}", items) : modeName(mode);
    if (road == Road::Story) {
        return fmt::format("{} story step {}: room {} by {}", game, scene + 1, room, way);
    }
    return fmt::format("{} arcade slot {} ({}): room {} by {}", game, scene + 1, button, room, way);
}

std::string modeName(HoType mode)
{
    switch (mode) {
    case HoType::IMAGES:
        return "picture";
    case HoType::SHAPES:
        return "silhouette";
    case HoType::WORDS:
        return "word";
    case HoType::ANAGRAM:
        return "anagram";
    case HoType::NEGATIVE:
        return "negative";
    case HoType::MEMORY:
        return "memory";
    case HoType::FRENZY:
        // Leaves the switch for the return below, which also answers for a number from the map
        // that matches no enumerator.
        break;
    }
    return "frenzy";
}

const games::RoundTable& roundOf(const std::string& game)
{
    if (game == "fernhollow") {
        return games::fernhollowRound();
    }
    // Every name other than the two tested gets Ashgrove's table, so a new game needs its own
    // branch here.
    return game == "briarstone" ? games::briarstoneRound() : games::ashgroveRound();
}

std::vector<RoomCase> roomCases(const runtime::ModuleFile& ashgrove)
{
    std::vector<RoomCase> cases;
    ashgroveCases(ashgrove, cases);
    fernhollowCases(cases);
    briarstoneCases(cases);
    return cases;
}

}  // namespace journeys
