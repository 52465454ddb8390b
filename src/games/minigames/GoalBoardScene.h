#pragma once
/// The base of the goal-board levels (match-three and numbers): the scene file's background, the board that the
/// level builds, the goal counters, the time bar, Briarstone's "Menu" and "Play again", the one outcome of the
/// level, its end and its stars.
///
/// A level has one outcome and the first stands: won (the clock stops at the winning move and nothing more is
/// counted), skipped (finished at once with 10 seconds left), or timed out (the board takes no more input and can
/// no longer be won). "time_end" and "SCENE_FINISHED" are posted once each at most. Destroying the level stops
/// every tween and call it made, so nothing of it runs afterwards.
///
/// Made with `runtime::make`: it builds once owned, so the subclass's board takes part.

#include <cstdint>
#include <optional>
#include <vector>

#include "games/core/IScene.h"
#include "games/minigames/MiniGameSetup.h"
#include "games/minigames/SceneReports.h"
#include "games/minigames/SceneTweens.h"
#include "games/minigames/rules/Goals.h"
#include "games/minigames/rules/Outcome.h"
#include "games/minigames/rules/SceneFile.h"
#include "games/minigames/rules/TimeRow.h"
#include "runtime/display/Sprite.h"

namespace games {

class GoalCounters;
class SceneButtonView;
struct SceneButton;
class TimeProgressBar;

class GoalBoardScene : public runtime::Sprite, public IScene {
public:
    GoalBoardScene(MiniGameSetup setup, SceneFile file, std::vector<GoalRow> goals, TimeRow time);
    ~GoalBoardScene() override;

    const Goals& goals() const { return goals_; }
    Outcome outcome() const { return outcome_.value(); }
    /// The time bar; none for a level without a limit.
    TimeProgressBar* time() const { return bar_.get(); }
    int secondsLeft() const;
    bool destroyed() const { return destroyed_; }
    /// Tweens and delayed calls of the level still to run.
    int running() const { return tweens_.running(); }

    /// Keeps the level's stars in the scene record `scene`: the fewer seconds used, the more (`TimeRow`).
    void checkStarsInButton(std::uint32_t scene) override;
    void destroy() override;

protected:
    void created() override;

    /// Builds the level's board above the background.
    virtual void addGrid() {}
    /// Adds the bar and the board buttons; a level adds its own controls around them.
    virtual void createRestGraph();
    /// The time ran out: the board stops taking input.
    virtual void onTimeUp() {}
    /// The level's own teardown, before the base's.
    virtual void destroyBoard() {}

    /// Counts one piece of `type` toward the goals.
    void count(std::string_view type);
    /// Settles the level won and stops its clock; false when it had ended otherwise already.
    bool settleWon();
    /// Finishes a skipped level at once with `SKIPPED_SECONDS_LEFT`; nothing once the level has an outcome.
    void skip();
    /// Ends the level lost, as when its time runs out; nothing once the level has an outcome.
    void timeUp();
    /// Posts the end, once, handing on the seconds left where the game scores them.
    void finish();
    /// Blurs the whole level, then finishes it.
    void blurAndFinish(double delay = 0);
    /// Adds a button of the level's own.
    SceneButtonView& addButton(const SceneButton& spec, std::function<void()> onClick);
    void disarmButtons();

    Game& game() const { return game_; }
    const MiniGameTable& table() const { return table_; }
    const SceneFile& file() const { return file_; }
    SceneTweens& tweens() { return tweens_; }
    SceneReports& reports() { return reports_; }
    const TutorialMaker& tutorials() const { return tutorials_; }

private:
    void addBackground();

    Game& game_;
    const MiniGameTable& table_;
    TutorialMaker tutorials_;
    SceneFile file_;
    Goals goals_;
    TimeRow time_;
    OutcomeLatch outcome_;
    SceneTweens tweens_;
    SceneReports reports_;
    runtime::Ref<GoalCounters> counters_;
    runtime::Ref<TimeProgressBar> bar_;
    std::vector<runtime::Ref<SceneButtonView>> buttons_;
    bool broken_ = false;
    bool finished_ = false;
    bool destroyed_ = false;
};

}  // namespace games
