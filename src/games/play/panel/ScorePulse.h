#pragma once
/// The score of a panel: a text kept centred in a holder, so that it pulses and flashes about its middle.

#include <string_view>

#include "games/play/RoundTable.h"
#include "runtime/display/Container.h"

namespace games {

class Game;
class Text;

class ScorePulse {
public:
    /// Adds the holder to `panel`, centred on the spot.
    ScorePulse(Game& game, runtime::Container& panel, const TextSpot& spot, std::string_view words);

    void write(std::string_view words);
    /// Grows to 1.2 and back, 0.4 s each way.
    void pulse();
    /// A red flash and back, 0.6 s each way.
    void flash();
    /// Stops its tweens.
    void stop();
    const Text& text() const { return *text_; }

private:
    Game& game_;
    runtime::Ref<runtime::Container> holder_;
    runtime::Ref<Text> text_;
};

}  // namespace games
