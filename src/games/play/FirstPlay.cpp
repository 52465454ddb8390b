/*
 * Applies a room's first-play hook at two moments: at build, by clearing the flag or adding pages
 * to the scene, and on stage, by adding the tutorial. Each hook value acts in one branch only, and
 * missing screens mean that nothing is shown.
 */
#include "games/play/FirstPlay.h"

#include "games/core/Game.h"

namespace games {

std::vector<runtime::Ref<runtime::DisplayObject>> firstPlayAtBuild(Game& game, const RoundTable& table,
                                                                   const RoomInfo& room, const RoundRoad& road,
                                                                   runtime::Container& scene)
{
    std::vector<runtime::Ref<runtime::DisplayObject>> pages;
    if (room.firstPlay == FirstPlayHook::ClearsFirstPlay && road.sceneNumber > 0) {
        game.constants.isFirstPlay = false;
    }
    // Only the first step's stars count; a record without steps shows no pages.
    if (room.firstPlay != FirstPlayHook::PagesUntilFirstStars || !road.screens || !road.record ||
        road.record->sceneInfo.empty() || road.record->sceneInfo.front().starsNum != 0) {
        return pages;
    }
    for (const PopupMaker& page : table.firstPlayPages) {
        // An empty maker, or one that makes nothing, is skipped.
        if (auto shown = page ? page(*road.screens) : nullptr) {
            scene.addChild(shown);
            pages.push_back(shown);
        }
    }
    return pages;
}

void firstPlayOnStage(Game& game, const RoundTable& table, const RoomInfo& room, const RoundRoad& road,
                      runtime::Container& scene)
{
    // The tutorial becomes a sibling of the scene, so the scene must already have a parent.
    if (room.firstPlay != FirstPlayHook::TutorialWhileFirstPlay || !game.constants.isFirstPlay ||
        !table.firstPlayTutorial || !road.screens || !scene.parent()) {
        return;
    }
    if (auto tutorial = table.firstPlayTutorial(*road.screens)) {
        scene.parent()->addChild(tutorial);
    }
}

}  // namespace games
