/*
 * Builds the memory boards and swap puzzles from the modules' own tables and layouts and checks
 * each result against the picture files on disk. For a memory board the room's XML layout is
 * parsed and turned into a board, whose entries are then sorted into cards and decorations. For a
 * swap puzzle the list comes straight from its spec. Most checks report and go on to the next
 * board, so one run can show several faults.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "games/core/AssetList.h"
#include "games/minigames/MemoryBoards.h"
#include "games/minigames/MiniGameTables.h"

namespace games {
namespace {

namespace fs = std::filesystem;

fs::path moduleDir(const std::string& game)
{
    return fs::path(GLIMMER_CONTENT_DIR) / "modules" / game;
}

/// Every picture name of a module: its files' names without folders, density mark or extension.
std::set<std::string> picturesOf(const std::string& game)
{
    std::set<std::string> names;
    for (const auto& file : fs::recursive_directory_iterator(moduleDir(game) / "pictures")) {
        std::string name = file.path().stem().string();
        if (name.ends_with("@1x")) {
            name.resize(name.size() - 3);
        }
        names.insert(name);
    }
    return names;
}

// A path that does not exist gives nullopt without a failure, and the caller decides what that
// means. A file that does not parse gives nullopt too, but its error has already been recorded
// here.
std::optional<AssetList> listAt(const fs::path& path)
{
    if (!fs::exists(path)) {
        return std::nullopt;
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    auto list = AssetList::parse(text.str());
    EXPECT_TRUE(list.ok()) << path << ": " << list.error();
    return list.ok() ? std::optional<AssetList>(std::move(*list)) : std::nullopt;
}

TEST(ShippedLayouts, EveryMemoryBoardShowsOneRoomsItemsInWholeRows)
{
    struct Rule {
        std::string game;
        const MiniGameTable& table;
        std::size_t cards;
        std::size_t columns;
    };
    // The last two numbers are cards and columns: 35 in 7 columns and 30 in 6 both make five full
    // rows.
    const Rule rules[] = {{"ashgrove", ashgroveMiniGames(), 35, 7},
                          {"fernhollow", fernhollowMiniGames(), 35, 7},
                          {"briarstone", briarstoneMiniGames(), 30, 6}};
    // The whole name has to match, and the group captures the room number: "x_item_12_hud" gives
    // "12".
    const std::regex card(R"(.+_item_(\d+)_hud)");
    for (const Rule& rule : rules) {
        const std::set<std::string> pictures = picturesOf(rule.game);
        // Without this an empty table would skip the loop and pass with nothing checked.
        EXPECT_FALSE(rule.table.memoryBoards.empty()) << rule.game;
        for (const MemoryBoardSpec& spec : rule.table.memoryBoards) {
            const std::string name = rule.game + " " + spec.name;
            const auto room = listAt(moduleDir(rule.game) / "layouts" / "rooms" / (std::to_string(spec.room) + ".xml"));
            if (!room) {
                ADD_FAILURE() << name << ": room " << spec.room << " has no layout";
                continue;
            }
            const auto made = memoryBoardOf(*room, spec);
            if (!made) {
                ADD_FAILURE() << name << ": " << made.error();
                continue;
            }
            const AssetList& board = *made;
            // Both are sets, so an item listed twice counts once and the board then falls short of
            // the expected number of cards.
            std::set<std::string> cards;
            std::set<std::string> rooms;
            for (const AssetEntry& asset : board.entries()) {
                EXPECT_TRUE(pictures.count(asset.name)) << name << ": no picture " << asset.name;
                std::smatch match;
                // An entry of type "m" whose name does not fit the pattern is not skipped: it
                // falls through to the decoration checks and fails there by name.
                if (asset.type == "m" && std::regex_match(asset.name, match, card)) {
                    cards.insert(asset.name);
                    rooms.insert(match[1]);
                } else if (rule.game == "fernhollow") {
                    EXPECT_EQ(asset.name, "mem_deco") << name;
                } else {
                    // For room 4 the allowed decorations are "deco_4_0" and "deco_4_1".
                    const std::string prefix = "deco_" + std::to_string(spec.room) + "_";
                    EXPECT_TRUE(asset.name == prefix + "0" || asset.name == prefix + "1") << name << asset.name;
                }
            }
            EXPECT_EQ(cards.size(), rule.cards) << name << ": every card its own item";
            EXPECT_EQ(cards.size() % rule.columns, 0U) << name;
            // A single card from another room would add a second number to the set and fail here,
            // even when the card count is right.
            EXPECT_EQ(rooms, std::set<std::string>{std::to_string(spec.room)}) << name;
        }
    }
}

TEST(ShippedLayouts, EverySwapPuzzleShowsItsRoomsPhotoInItsFrame)
{
    const std::set<std::string> pictures = picturesOf("ashgrove");
    for (const SwapPuzzleSpec& spec : ashgroveMiniGames().swapPuzzles) {
        const AssetList puzzle = swapPuzzleOf(spec);
        // These two assertions end the whole test at the first puzzle that lacks its skip button
        // or photo, so later puzzles are not looked at.
        ASSERT_TRUE(puzzle.find("on_skip_puzzle")) << spec.name;
        ASSERT_TRUE(puzzle.find("deco_" + std::to_string(spec.room) + "_0")) << spec.name << ": no photo of its room";
        for (const AssetEntry& asset : puzzle.entries()) {
            EXPECT_TRUE(pictures.count(asset.name)) << spec.name << ": no picture " << asset.name;
        }
        EXPECT_TRUE(puzzle.check().empty()) << spec.name;
    }
    // Pins the number of puzzles, since the loop above would pass just as well over a shortened or
    // empty table.
    EXPECT_EQ(ashgroveMiniGames().swapPuzzles.size(), 4U);
}

}  // namespace
}  // namespace games
