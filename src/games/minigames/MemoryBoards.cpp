/*
 * Turns a room layout into the asset list of a memory board. memoryBoard() finds the spec by name,
 * loads its room and logs any failure; memoryBoardOf() picks items and pictures from the room,
 * writes them as XML and parses that text back into an AssetList. The order of the written nodes
 * matters: background first, then the cards, with the overlay slipped in between them.
 */
#include "games/minigames/MemoryBoards.h"

#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "games/core/Game.h"

namespace games {
namespace {

constexpr std::string_view ITEM = "it";
constexpr std::string_view PICTURE = "bd";
constexpr const char* PANEL_PICTURE = "_hud";

// Position is the one thing taken from the caller; scale, alpha and rotation are written as
// neutral values, whatever the room had.
void addPicture(pugi::xml_node data, const char* type, const std::string& name, double x, double y)
{
    pugi::xml_node asset = data.append_child("asset");
    asset.append_attribute("type") = type;
    asset.append_attribute("name") = name.c_str();
    asset.append_attribute("pX") = x;
    asset.append_attribute("pY") = y;
    asset.append_attribute("sX") = 1;
    asset.append_attribute("sY") = 1;
    asset.append_attribute("alpha") = 1;
    asset.append_attribute("rot") = 0;
}

void addCard(pugi::xml_node data, const AssetEntry& item)
{
    pugi::xml_node card = data.append_child("asset");
    card.append_attribute("type") = "m";
    // An item "cup" becomes a card named "cup_hud". The joined string is a temporary, which is
    // enough because pugixml copies attribute values.
    card.append_attribute("name") = (item.name + PANEL_PICTURE).c_str();
    card.append_attribute("item_name") = item.node.attribute("item_name").as_string();
    card.append_attribute("active") = 0;
    card.append_attribute("pX") = item.pX;
    card.append_attribute("pY") = item.pY;
    card.append_attribute("sX") = 1;
    card.append_attribute("sY") = 1;
    card.append_attribute("alpha") = 1;
    card.append_attribute("rot") = 0;
}

}  // namespace

runtime::Result<AssetList> memoryBoardOf(const AssetList& room, const MemoryBoardSpec& spec)
{
    // These pointers refer to entries of `room`, which must stay alive and unchanged until the XML
    // is written.
    std::vector<const AssetEntry*> items;
    const AssetEntry* background = nullptr;
    const AssetEntry* overlay = nullptr;
    for (const AssetEntry& asset : room.entries()) {
        // Takes items in layout order and ignores the surplus: a board of 12 cards uses the first
        // 12 of 15 items.
        if (asset.type == ITEM && static_cast<int>(items.size()) < spec.cards) {
            items.push_back(&asset);
        } else if (asset.type == PICTURE && asset.name == fmt::format("deco_{}_0", spec.room)) {
            background = &asset;
        } else if (asset.type == PICTURE && asset.name == fmt::format("deco_{}_1", spec.room)) {
            overlay = &asset;
        }
    }
    if (static_cast<int>(items.size()) < spec.cards) {
        return runtime::Failure{fmt::format("The memory board {} cannot be played: room {} holds {} of the {} items "
                                            "its cards need",
                                            spec.name, spec.room, items.size(), spec.cards)};
    }
    pugi::xml_document document;
    pugi::xml_node data = document.append_child("data");
    if (spec.tutorial) {
        data.append_attribute("tutorial") = spec.tutorial->c_str();
    }
    // A decoration replaces both room pictures, so the overlay below is skipped too. With neither
    // decoration nor background the cards are written alone.
    if (spec.decoration) {
        addPicture(data, "g", *spec.decoration, Constants::SCENE_WIDTH / 2, Constants::SCENE_HEIGHT / 2);
    } else if (background) {
        addPicture(data, "bd", background->name, background->pX, background->pY);
    }
    for (std::size_t k = 0; k < items.size(); ++k) {
        // Tested before card k is added, so a value of 5 puts the overlay after five cards and
        // before the sixth. An unset value equals no index.
        if (overlay && !spec.decoration && spec.overlayAfter == static_cast<int>(k)) {
            addPicture(data, "bd", overlay->name, overlay->pX, overlay->pY);
        }
        addCard(data, *items[k]);
    }
    std::ostringstream text;
    document.save(text);
    // Going through the parser gives the caller an ordinary AssetList, and its failures come back
    // in the same Result as a refused room.
    return AssetList::parse(text.str());
}

AssetList memoryBoard(Game& game, const std::vector<MemoryBoardSpec>& boards, std::string_view name)
{
    for (const MemoryBoardSpec& spec : boards) {
        // The first spec with the name is used; later ones of the same name are not reached, even
        // if its room refuses.
        if (spec.name == name) {
            auto board = memoryBoardOf(game.layout(fmt::format("layouts/rooms/{}.xml", spec.room)), spec);
            if (!board) {
                game.log(board.error());
                // An empty list stands for failure here, so the caller has to check for entries
                // before playing.
                return {};
            }
            return std::move(*board);
        }
    }
    game.log(fmt::format("There is no memory board {}", name));
    return {};
}

}  // namespace games
