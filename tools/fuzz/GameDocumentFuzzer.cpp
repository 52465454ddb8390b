/// Feeds a document of a game's module, which a downloaded daily level may replace, through what the games make
/// of it: room layouts and their checks and item draws, screen layouts and the memory boards built from rooms,
/// goal-board scene files and the boards they set up, dialog tables and the shop's catalogue. The first byte
/// chooses the reader and, for some, the game's rules; the rest is the document.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "games/core/AssetList.h"
#include "games/minigames/MemoryBoards.h"
#include "games/minigames/rules/GemBoard.h"
#include "games/minigames/rules/SceneFile.h"
#include "games/play/rules/ItemChoice.h"
#include "games/play/rules/LayoutCheck.h"
#include "games/play/rules/RoomLayout.h"
#include "games/screens/DialogTable.h"
#include "games/screens/ShopCatalogue.h"
#include "runtime/time/Random.h"

namespace {

enum Reader : std::uint8_t { ROOM, SCREEN, SCENES, DIALOGS, CATALOGUE, READERS };

/// The modes a room's rounds are drawn for.
constexpr games::HoType MODES[] = {games::HoType::IMAGES,  games::HoType::SHAPES,   games::HoType::WORDS,
                                   games::HoType::ANAGRAM, games::HoType::NEGATIVE, games::HoType::MEMORY};

/// A picture the fuzzed module lacks: any whose name holds a tilde.
bool hasPicture(std::string_view name)
{
    return name.find('~') == std::string_view::npos;
}

/// Whether a placement can be drawn: every value a number.
bool finite(const games::Placement& at)
{
    return std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.scaleX) && std::isfinite(at.scaleY) &&
           std::isfinite(at.alpha) && std::isfinite(at.rotation);
}

void readRoom(std::string_view text, unsigned rules)
{
    const games::LayoutRules layoutRules{(rules & 1) != 0 ? games::MissingItemArt::Refuse : games::MissingItemArt::Skip,
                                         (rules & 2) != 0, (rules & 4) != 0};
    games::ChoiceRanges ranges;
    if ((rules & 8) != 0) {
        ranges.story = games::EntryRange{0, 30};
        ranges.arcade = {{games::HoType::IMAGES, {0, 11}}, {games::HoType::SHAPES, {12, 23}}};
    }
    const games::RoomReach reach{(rules & 16) == 0, (rules & 32) == 0};
    try {
        const games::CheckedLayout checked =
            games::checkLayout(games::readRoomLayout("fuzzed room", text), layoutRules, ranges, reach, hasPicture);
        for (const games::LayoutEntry& entry : checked.layout.entries) {
            if (!finite(entry.placement) ||
                std::any_of(entry.pieces.begin(), entry.pieces.end(),
                            [](const games::LayoutPiece& piece) { return !finite(piece.placement); })) {
                std::abort();
            }
        }
        runtime::Random random(rules);
        for (const games::HoType mode : MODES) {
            for (const auto kind : {games::RoundKind::Story, games::RoundKind::Arcade}) {
                const games::EntryRange range = games::rangeFor(ranges, kind, mode, checked.itemCount());
                for (const int index : games::chooseEntries(range, games::ITEMS_PER_ROUND, random)) {
                    // Every entry a round may ask for is an item of the layout.
                    const games::LayoutEntry& entry = checked.layout.entries.at(
                        static_cast<std::size_t>(checked.items.at(static_cast<std::size_t>(index))));
                    (void)entry;
                }
            }
        }
    } catch (const games::LayoutError&) {
    }
}

void readScreen(std::string_view text, unsigned rules)
{
    auto list = games::AssetList::parse(text);
    if (!list) {
        return;
    }
    (void)list->check({"_Belwec", "Call421"});
    for (const games::AssetEntry& entry : list->entries()) {
        (void)list->find(entry.key());
        (void)entry.placed();
    }
    // A room's layout read as a list is what its memory board is made from.
    games::MemoryBoardSpec spec{"Memory_1", static_cast<int>(rules % 24), static_cast<int>(rules % 9), 2, {}, {}};
    if ((rules & 1) != 0) {
        spec.decoration = "memory_bg";
    }
    // A room too short for its cards refuses the board; a board made is checked as the game checks it.
    if (const auto board = games::memoryBoardOf(*list, spec)) {
        (void)board->check();
    }
}

void readScenes(std::string_view text)
{
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        return;
    }
    auto read = games::readSceneFile(document);
    const auto* file = std::get_if<games::SceneFile>(&read);
    if (!file) {
        return;
    }
    for (int level = 0; level < file->levelCount(); ++level) {
        (void)file->time(level);
        (void)file->bonus(level);
        for (const games::GoalRow& goal : file->goals[static_cast<std::size_t>(level)]) {
            (void)file->picture(goal.type);
            (void)file->pieceIndex(goal.type);
            (void)goal.text();
        }
    }
    // A match board of the file's gems, as the match scene lays it out.
    runtime::Random random(1);
    const games::GemBoard board(static_cast<int>(file->pieces.size()), random);
    (void)board.runs();
}

void readDialogs(std::string_view text)
{
    auto table = games::DialogTable::parse(text);
    if (!table) {
        return;
    }
    for (const games::Dialog& dialog : table->dialogs()) {
        for (const std::string& line : dialog) {
            (void)games::DialogTable::shown(line);
            (void)games::DialogTable::speakerOf(line);
        }
    }
    (void)table->dialog(static_cast<int>(table->dialogs().size()));
}

void readCatalogue(std::string_view text)
{
    auto catalogue = games::ShopCatalogue::parse(text);
    if (!catalogue) {
        return;
    }
    for (const games::ShopCategoryEntry& category : catalogue->categories()) {
        for (const games::ShopItemEntry& item : category.items) {
            if (catalogue->item(category.id, item.id) == nullptr || catalogue->categoryOf(item.id) != category.id) {
                std::abort();
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const unsigned rules = data[0] / READERS;
    switch (data[0] % READERS) {
    case ROOM:
        readRoom(text, rules);
        break;
    case SCREEN:
        readScreen(text, rules);
        break;
    case SCENES:
        readScenes(text);
        break;
    case DIALOGS:
        readDialogs(text);
        break;
    default:
        readCatalogue(text);
        break;
    }
    return 0;
}
