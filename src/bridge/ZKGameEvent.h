#pragma once
/// An event that the bridge raises inside a game: the end of the handshake, and each host message that a game
/// can act on. It carries no payload; its type is the word.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/events/Event.h"

namespace bridge {

class ZKGameEvent : public runtime::Event {
public:
    static constexpr std::string_view CONTAINER_READY = "zkwContainerReady";
    static constexpr std::string_view GAME_PAUSING = "zkwGamePausing";
    static constexpr std::string_view GAME_RESUMED = "zkwGameResumed";
    static constexpr std::string_view GAME_QUITTING = "zkwGameQuitting";
    static constexpr std::string_view MORE_GAMES_SHOWING = "zkwMoreGamesShowing";
    static constexpr std::string_view MORE_GAMES_DISMISSED = "zkwMoreGamesDismissed";
    static constexpr std::string_view SETTING_PLATFORM = "zkwSetPlatform";
    static constexpr std::string_view USER_PRESSED_BACK_BUTTON = "zkUserPressedBackButton";
    static constexpr std::string_view PROFILE_CHANGED = "zkProfileChanged";
    /// Never raised: score results arrive as messages that raise nothing.
    static constexpr std::string_view SCORE_SUBMIT_SUCCESS = "zkScoreSubmitSuccess";
    static constexpr std::string_view SCORE_SUBMIT_FAILED = "zkScoreSubmitFailed";
    /// Every word the bridge raises, for a game that listens to them all.
    static constexpr std::array<std::string_view, 9> RAISED = {
        CONTAINER_READY,    GAME_PAUSING,         GAME_RESUMED,     GAME_QUITTING,
        MORE_GAMES_SHOWING, MORE_GAMES_DISMISSED, SETTING_PLATFORM, USER_PRESSED_BACK_BUTTON,
        PROFILE_CHANGED,
    };

    explicit ZKGameEvent(std::string_view type, bool bubbles = false, bool cancelable = false)
        : runtime::Event(std::string(type), bubbles), cancelable_(cancelable)
    {
    }

    bool cancelable() const { return cancelable_; }
    std::unique_ptr<ZKGameEvent> clone() const;
    /// The standard event text: class, type, flags and phase.
    std::string toString() const;

private:
    bool cancelable_;
};

}  // namespace bridge
