#pragma once
/// Where a mini-game tells its controller what happened: its end ("SCENE_FINISHED", after "scene_ending" where
/// an effect leads to it), its time running out
/// ("time_end") and its own buttons ("button_clicked"). Fernhollow's controller hears them on the scene itself,
/// the others' on the game's bus. A mini-game that cannot be played (a picture or file that cannot be read) tells
/// the game's log and asks for the menu, as the menu button of its controller would.

#include <string_view>

#include "runtime/display/DisplayObject.h"

namespace games {

class Game;
struct MiniGameTable;

class SceneReports {
public:
    SceneReports(Game& game, const MiniGameTable& table, runtime::DisplayObject& scene)
        : game_(game), table_(table), scene_(scene)
    {
    }

    /// The ending effect has begun; `finished` follows.
    void ending();
    void finished();
    void timeUp();
    void clicked(std::string_view name);
    /// Logs `why` and asks for the menu.
    void cannotPlay(std::string_view why);

private:
    runtime::Object& target() const;

    Game& game_;
    const MiniGameTable& table_;
    runtime::DisplayObject& scene_;
};

}  // namespace games
