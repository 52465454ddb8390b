#pragma once
/// The countdown bar of the goal boards and the swap puzzle: a frame, a fill that a mask shortens toward its left
/// end as the seconds go, and the seconds left written at the frame's upper right. It counts on the game's
/// one-second ticker, which it starts, and stands still whenever the ticker does. At zero it stops the ticker and
/// tells its owner, once; it posts nothing itself, so the owner can keep its level to one outcome.

#include <functional>

#include "games/minigames/rules/Countdown.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"

namespace games {

class Game;
class Text;
struct BarLook;

class TimeProgressBar : public runtime::Container {
public:
    /// A bar of `seconds`, made with `runtime::make`; it starts counting once made.
    TimeProgressBar(Game& game, const BarLook& look, int seconds, std::function<void()> onEnd);

    int currentTime() const { return countdown_.left(); }
    /// Moves the countdown: bonus seconds, or a skip's few.
    void setCurrentTime(int seconds);
    int fullTime() const { return countdown_.full(); }
    bool ended() const { return countdown_.ended(); }

    /// Stops hearing the ticker; the bar stands as it is.
    void freeze();
    /// Freezes the bar and leaves its container; it never stops the ticker.
    void destroy();

protected:
    void created() override;

private:
    void onTick();
    void showTime();

    Game& game_;
    Countdown countdown_;
    std::function<void()> onEnd_;
    runtime::Ref<runtime::Shape> mask_;
    runtime::Ref<Text> text_;
    bool listening_ = false;
};

}  // namespace games
