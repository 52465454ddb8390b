/*
 * Drives casual play as a loop of map, mode chooser and room. A map button is parsed into a slot,
 * the slot is stored as the current scene number, and the chooser is shown; a find-mode button
 * then writes HO_TYPE and starts the room from that stored slot. When the room ends, the slot and
 * HO_TYPE are read again to mark the record, which is saved before the map returns. Both values
 * must therefore stay unchanged while a room is played.
 */
#include "games/ashgrove/ArcadeModeControllerTraining.h"

#include <array>
#include <charconv>

#include "games/ashgrove/PlayTable.h"
#include "games/core/Game.h"
#include "games/flow/Flow.h"
#include "games/screens/Mapa.h"
#include "games/screens/ModeSelectScreen.h"
#include "games/screens/ScreenSet.h"

namespace games::ashgrove {
namespace {

/// The rooms behind the map's buttons "ho1" to "ho10", by slot.
constexpr std::array<std::string_view, 10> SLOT_ROOMS = {"8", "1", "10", "9", "3", "7", "6", "5", "2", "4"};
constexpr std::string_view MAP_BUTTON = "ho";
constexpr std::string_view LEVEL_MENU = "onLevelMenu";

/// The four find modes that the chooser offers; no other of its buttons starts a room.
constexpr std::array<std::string_view, 4> FIND_MODE_BUTTONS = {"ByPicture", "BySilhouete", "ByWord", "ByAnagram"};

bool isFindModeButton(std::string_view name)
{
    for (const std::string_view button : FIND_MODE_BUTTONS) {
        if (button == name) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::string_view> ArcadeModeControllerTraining::roomOfSlot(std::uint32_t slot)
{
    if (slot >= SLOT_ROOMS.size()) {
        return std::nullopt;
    }
    // Slots do not follow room numbers: button "ho3" is slot 2, which leads to room "10".
    return SLOT_ROOMS[slot];
}

std::optional<std::uint32_t> ArcadeModeControllerTraining::slotOfButton(std::string_view name)
{
    if (!name.starts_with(MAP_BUTTON)) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(MAP_BUTTON.size());
    std::uint32_t number = 0;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole rest of the name must be a number from 1 up: "ho", "ho0" and "ho3x" give none, as
    // does a number too big for 32 bits. "ho11" passes as slot 10 and is turned down later by
    // roomOfSlot.
    if (fault != std::errc() || end != digits.data() + digits.size() || number == 0) {
        return std::nullopt;
    }
    return number - 1;
}

void ArcadeModeControllerTraining::created()
{
    BaseController::created();
    showMap();
    game().constants.HINT_DELAY = HINT_DELAY;
    game().constants.SCORE_POINTS = 0;
}

void ArcadeModeControllerTraining::showMap()
{
    ScreenSet* screens = screenSet();
    close(map_);
    map_ = screens ? screens->sceneMap() : nullptr;
    show(map_);
}

void ArcadeModeControllerTraining::btnClick(const ButtonClick& click)
{
    const bool findMode = isFindModeButton(click.name);
    if (findMode) {
        // The answer is dereferenced directly, so each name in FIND_MODE_BUTTONS must be one that
        // modeOf knows.
        game().constants.HO_TYPE = *ModeSelectScreen::modeOf(click.name);
    }
    // Returns before the base class gets the click, unlike the other branches. The map needs no
    // reopening, because picking a room left it open.
    if (click.name == ModeSelectScreen::RETURN_TO_MAP) {
        close(modeSelectScreen_);
        return;
    }
    if (click.name == LEVEL_MENU) {
        if (!game().ticker().isStop()) {
            game().ticker().stopTime();
        }
        close(currentScene_);
        showMap();
    } else if (modeSelectScreen_ && findMode) {
        close(modeSelectScreen_);
        close(map_);
        startHoScene(currentSceneNum());
    } else {
        checkMapBtnClick(click);
    }
    BaseController::btnClick(click);
}

void ArcadeModeControllerTraining::checkMapBtnClick(const ButtonClick& click)
{
    const auto slot = slotOfButton(click.name);
    const auto control = click.control.lock();
    // Only a live button sitting directly on the current map counts, so a like-named button on
    // another screen opens nothing.
    if (!slot || !map_ || !control || control->parent() != map_.get()) {
        return;
    }
    setCurrentSceneNum(*slot);
    close(currentScene_);
    ScreenSet* screens = screenSet();
    modeSelectScreen_ = screens ? screens->modeSelect(*slot) : nullptr;
    show(modeSelectScreen_);
}

void ArcadeModeControllerTraining::startHoScene(std::uint32_t slot)
{
    BaseController::startHoScene(slot);
    const auto room = roomOfSlot(slot);
    if (!room) {
        return;
    }
    if (!playRoom(ashgroveRound(), *room, game().constants.HO_TYPE, roomRoad(ashgroveRound()))) {
        // The room's refusal is in the log; the player picks again rather than face an empty screen.
        showMap();
    }
}

void ArcadeModeControllerTraining::onSceneFinished(runtime::Event& event)
{
    BaseController::onSceneFinished(event);
    Game& running = game();
    // A room played in NEGATIVE is marked under IMAGES.
    const HoType played = running.constants.HO_TYPE == HoType::NEGATIVE ? HoType::IMAGES : running.constants.HO_TYPE;
    auto& records = running.gameInfo.casualSceneInfo;
    const std::uint32_t slot = currentSceneNum();
    const auto mode = static_cast<std::size_t>(played);
    // A slot or mode outside the records is skipped, yet the save and the return to the map still
    // happen.
    if (slot < records.size() && mode < records[slot].hoType.size()) {
        records[slot].hoType[mode] = 1;
    }
    running.save().saveData(running.gameInfo);
    running.constants.TEMP_SCORE_POINTS = 0;
    showMap();
}

// onSceneFinished leads back to the map, so the map's pictures are the ones to get ready here.
void ArcadeModeControllerTraining::readyAfterScene(runtime::PicturesAhead& into)
{
    if (const ScreenSet* screens = screenSet()) {
        screens->readySceneMap(into);
    }
}

}  // namespace games::ashgrove
