/*
 * Turns a room key into a playable round. makeRoom finds the room in the game's table, settles the
 * find mode, has loadRoomLayout read and check the layout, logs the checker's notes and then
 * builds the round. An unknown key or a LayoutError ends in a log line and a null round, so a
 * caller must test what it gets.
 */
#include "games/play/Rooms.h"

#include <fmt/format.h>

#include "games/core/Game.h"
#include "games/play/SpyGlassHoScenes.h"
#include "runtime/modules/ModuleFile.h"
#include "runtime/modules/Symbols.h"

namespace games {

RoundRoad roadOf(Game& game, const RoundTable& table)
{
    RoundRoad road;
    road.difficulty = table.difficultyInRecord ? game.gameInfo.difficultLevel : game.constants.difficultLevel;
    road.record = &game.gameInfo;
    road.sceneNumber = game.constants.CURRENT_SCENE_NUM;
    return road;
}

CheckedLayout loadRoomLayout(Game& game, const RoundTable& table, const RoomInfo& room)
{
    const std::string label = fmt::format("{} room {}", table.name, room.key);
    const std::string path = fmt::format("layouts/rooms/{}.xml", room.layout);
    auto bytes = game.module().read(path);
    if (!bytes) {
        // An unreadable file throws the same LayoutError as a refused layout, so makeRoom needs
        // one catch for both.
        throw LayoutError(layoutFault(label, nullptr, fmt::format("its layout {} cannot be read", path)));
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    runtime::Symbols& symbols = game.symbols();
    return checkLayout(readRoomLayout(label, text), table.layouts, table.ranges, room.reach,
                       [&symbols](std::string_view name) { return symbols.has(name); });
}

runtime::Ref<BaseHO> makeRoom(Game& game, const RoundTable& table, std::string_view key, HoType mode, RoundRoad road)
{
    const RoomInfo* room = findRoom(table.rooms, key);
    if (!room) {
        game.log(fmt::format("{} has no room {}", table.name, key));
        return nullptr;
    }
    // The mode goes into the play state first, because the round's own mode is read back from
    // there below. Where rooms take no mode, the argument is ignored.
    if (table.roomSetsFindMode) {
        game.constants.HO_TYPE = mode;
    }
    try {
        CheckedLayout layout = loadRoomLayout(game, table, *room);
        for (const std::string& note : layout.notes) {
            game.log(note);
        }
        const HoType played = game.constants.HO_TYPE;
        // Both branches move the layout and road, so neither may be used after this point.
        if (room->view == RoomView::Torch) {
            return runtime::make<SpyGlassHoScenes>(game, table, *room, std::move(layout), played, std::move(road));
        }
        return runtime::make<BaseHO>(game, table, *room, std::move(layout), played, std::move(road));
    } catch (const LayoutError& refused) {
        game.log(refused.what());
        return nullptr;
    }
}

}  // namespace games
