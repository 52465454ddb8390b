#pragma once
/// A bar that the one-second ticker shortens: one step every few ticks from its start value to its end value,
/// drawn as a filled bar between a background and a frame picture, with its value as a number when asked. A warm
/// bar turns from its colour towards red at every step: the slot bar, whose value is the slot's score.

#include <cstdint>
#include <optional>
#include <string>

#include "games/play/rules/BarSteps.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"

namespace games {

class Game;
class Text;

struct TimeBarSpec {
    std::string frame;
    std::string background;
    int start = 0;
    int end = 0;
    int every = 1;
    std::uint32_t colour = 0;
    double alpha = 1;
    /// Where the bar stands inside the frame, its length and thickness before it is turned, and the turn.
    runtime::Point at;
    double length = 0;
    double thickness = 0;
    double rotation = 0;
    bool showValue = false;
    /// Turns towards red at every step.
    bool warms = false;
};

/// The slot bar: 9 down to 3, a step every second tick.
TimeBarSpec slotBarSpec();

class BaseTimeBar : public runtime::Container {
public:
    /// Made with `runtime::make`; drawn full, it steps once `init` has been called.
    BaseTimeBar(Game& game, TimeBarSpec spec);

    /// Starts stepping with the next tick of the game's ticker.
    void init();
    /// The value the bar shows now.
    int currentStart() const { return steps_.value(); }
    bool listening() const { return listening_; }
    /// Stops listening and leaves its container. Calling it twice does nothing more.
    void destroy();

protected:
    void created() override;

private:
    void onTick();
    void draw();
    void stopListening();

    Game& game_;
    TimeBarSpec spec_;
    BarSteps steps_;
    runtime::Ref<runtime::Shape> bar_;
    runtime::Ref<Text> valueText_;
    bool listening_ = false;
};

}  // namespace games
