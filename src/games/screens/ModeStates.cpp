/*
 * Works out from the free-play records which modes of a scene are done, open or locked, and gives
 * the words that name their badge pictures. The functions keep no state; `badgeState` uses the
 * chooser's lock rule but lets done win over locked.
 */
#include "games/screens/ModeStates.h"

namespace games {

std::array<HoType, 4> shownModes(HoType fourthMode)
{
    return {HoType::IMAGES, HoType::SHAPES, HoType::WORDS, fourthMode};
}

bool lockedInChooser(const std::vector<SceneInfo>& records, std::size_t scene, HoType mode, DifficultLevel level)
{
    // The first scene has none before it and locks nothing. The upper bound keeps scene - 1 inside
    // the records: with 10 records, scene 10 is still judged by record 9, and scene 11 is open.
    return scene > 0 && scene <= records.size() && level != DifficultLevel::CASUAL && !records[scene - 1].done(mode);
}

ModeState badgeState(const std::vector<SceneInfo>& records, std::size_t scene, HoType mode, DifficultLevel level)
{
    if (scene >= records.size()) {
        return ModeState::OPEN;
    }
    if (records[scene].done(mode)) {
        return ModeState::DONE;
    }
    // A scene that is not enabled shows its undone modes as open, not locked.
    if (records[scene].isEnable && lockedInChooser(records, scene, mode, level)) {
        return ModeState::LOCKED;
    }
    return ModeState::OPEN;
}

std::string_view badgeWord(HoType mode)
{
    switch (mode) {
    case HoType::IMAGES:
    case HoType::NEGATIVE:
        return "picture";
    case HoType::SHAPES:
        return "shape";
    case HoType::WORDS:
        return "word";
    case HoType::ANAGRAM:
        return "anagram";
    case HoType::MEMORY:
    case HoType::FRENZY:
        break;
    }
    return "remember";
}

std::string_view stateWord(ModeState state)
{
    switch (state) {
    case ModeState::DONE:
        return "green";
    case ModeState::LOCKED:
        return "gray";
    case ModeState::OPEN:
        break;
    }
    return "red";
}

}  // namespace games
