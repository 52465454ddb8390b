#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "games/core/AssetList.h"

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

/// The mini-game layouts of a game whose file names start with `prefix`, parsed.
std::vector<std::pair<std::string, AssetList>> layoutsOf(const std::string& game, const std::string& prefix)
{
    std::vector<std::pair<std::string, AssetList>> lists;
    const fs::path folder = moduleDir(game) / "layouts" / "minigames";
    if (!fs::exists(folder)) {
        return lists;
    }
    for (const auto& file : fs::directory_iterator(folder)) {
        const std::string name = file.path().stem().string();
        if (!name.starts_with(prefix)) {
            continue;
        }
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        auto list = AssetList::parse(text.str());
        EXPECT_TRUE(list.ok()) << game << " " << name << ": " << list.error();
        if (list.ok()) {
            EXPECT_TRUE(list->check().empty()) << game << " " << name;
            lists.emplace_back(name, std::move(*list));
        }
    }
    return lists;
}

TEST(ShippedLayouts, EveryMemoryBoardShowsOneRoomsItemsInWholeRows)
{
    struct Rule {
        std::string game;
        std::size_t cards;
        std::size_t columns;
    };
    const Rule rules[] = {{"ashgrove", 35, 7}, {"fernhollow", 35, 7}, {"briarstone", 30, 6}};
    const std::regex card(R"(.+_item_(\d+)_hud)");
    for (const Rule& rule : rules) {
        const std::set<std::string> pictures = picturesOf(rule.game);
        for (const auto& [name, list] : layoutsOf(rule.game, "Memory")) {
            std::set<std::string> cards;
            std::set<std::string> rooms;
            std::vector<std::string> decorations;
            for (const AssetEntry& asset : list.entries()) {
                EXPECT_TRUE(pictures.count(asset.name)) << rule.game << " " << name << ": no picture " << asset.name;
                std::smatch match;
                if (asset.type == "m" && std::regex_match(asset.name, match, card)) {
                    cards.insert(asset.name);
                    rooms.insert(match[1]);
                } else if (asset.type == "m") {
                    ADD_FAILURE() << rule.game << " " << name << ": " << asset.name << " is no room item's icon";
                } else {
                    decorations.push_back(asset.name);
                }
            }
            EXPECT_EQ(cards.size(), rule.cards) << rule.game << " " << name << ": every card its own item";
            EXPECT_EQ(cards.size() % rule.columns, 0U);
            ASSERT_EQ(rooms.size(), 1U) << rule.game << " " << name;
            const std::string room = *rooms.begin();
            for (const std::string& decoration : decorations) {
                const bool ownRoom = decoration == "deco_" + room + "_0" || decoration == "deco_" + room + "_1";
                EXPECT_TRUE(rule.game == "fernhollow" ? decoration == "mem_deco" : ownRoom)
                    << rule.game << " " << name << ": " << decoration;
            }
        }
    }
}

TEST(ShippedLayouts, EverySwapPuzzleHasItsPhotoFrameAndSkip)
{
    const std::set<std::string> pictures = picturesOf("ashgrove");
    for (const auto& [name, list] : layoutsOf("ashgrove", "SwapPuzzle")) {
        std::set<std::string> types;
        for (const AssetEntry& asset : list.entries()) {
            types.insert(asset.type);
            EXPECT_TRUE(pictures.count(asset.name)) << name << ": no picture " << asset.name;
        }
        EXPECT_EQ(types, (std::set<std::string>{"b", "bd", "main_btn"})) << name;
        ASSERT_TRUE(list.find("on_skip_puzzle")) << name;
    }
}

}  // namespace
}  // namespace games
