#pragma once
/// A short message over the scene map, one of seven: a new scene is open, how many points open the next, or the
/// game is complete in a difficulty. One click closes it, as does any click of the game's bus.

#include "games/screens/MessageTextScreen.h"

namespace games {

class ShortTextlMessage : public MessageTextScreen {
public:
    static constexpr int MESSAGES = 7;

    /// Shows message `number` (1 to 7); any other number shows the window empty. Made with `runtime::make`.
    ShortTextlMessage(ScreenSet& screens, int number);

    int messageCount() const { return messageCount_; }

    /// The layout of message `number`.
    static std::string layoutOf(int number);

private:
    int messageCount_;
};

}  // namespace games
