/*
 * Posts a mini-game's events to one target, chosen by the table on each report: the scene itself
 * or the game's bus.
 */
#include "games/minigames/SceneReports.h"

#include "games/core/CustomEvents.h"
#include "games/core/Game.h"
#include "games/minigames/MiniGameTable.h"

namespace games {

runtime::Object& SceneReports::target() const
{
    if (table_.postsOnScene) {
        return scene_;
    }
    return game_.bus();
}

void SceneReports::ending()
{
    postObject(target(), CustomEvents::SCENE_ENDING, scene_);
}

void SceneReports::finished()
{
    postObject(target(), CustomEvents::SCENE_FINISHED, scene_);
}

void SceneReports::timeUp()
{
    target().post(CustomEvents::TIME_END);
}

void SceneReports::clicked(std::string_view name)
{
    // The click carries the scene weakly, so an event that outlives the scene does not keep it
    // alive.
    postData(
        target(), CustomEvents::BUTTON_CLICKED,
        ButtonClick{std::string(name), runtime::Weak<runtime::DisplayObject>(scene_.self<runtime::DisplayObject>())});
}

void SceneReports::cannotPlay(std::string_view why)
{
    game_.log(why);
    // Sent as an ordinary button click, so the controller needs no separate path for a failed
    // mini-game.
    clicked("onMenu");
}

}  // namespace games
