/*
 * Picks a numbered layout for a clickable message.
 */
#include "games/screens/ShortTextlMessage.h"

#include <string>

namespace games {

ShortTextlMessage::ShortTextlMessage(ScreenSet& screens, int number)
    : MessageTextScreen(screens, layoutOf(number), PopupOptions{.clickable = true}), messageCount_(number)
{
}

std::string ShortTextlMessage::layoutOf(int number)
{
    // Number 9 gives "ShortTextlMessage_0", while `messageCount()` still returns 9.
    const bool known = number >= 1 && number <= MESSAGES;
    return "ShortTextlMessage_" + std::to_string(known ? number : 0);
}

}  // namespace games
