#pragma once
/// The base of every message a game lays over its screen: pause, time-up and win windows, tutorials, the story
/// summary, the choices before play, the progress messages. Its layout may carry pages of text that the player
/// clicks through; it keeps the clock still while it is open (as the game's table says), and lets go of it
/// however it closes.
///
/// Where the game's table says so it centres itself on the stage, and any click that reaches the game's bus
/// closes it: its own buttons' clicks and those of the screens beneath. Otherwise the pop-up manager closes it
/// when one of its buttons is pressed, if it is made to be closed so.

#include <string_view>

#include "games/core/CustomEvents.h"
#include "games/screens/LayoutScreen.h"

namespace games {

struct PopupOptions {
    /// A tutorial: where the game's pop-ups hold the clock only for tutorials, this one does.
    bool timer = false;
    /// A click anywhere on it turns to its next page, and the click after its last page closes it.
    bool clickable = false;
    /// The pop-up manager closes it when one of its buttons that may close windows is pressed.
    bool closedByButtons = false;
    /// Not a message at all in this game, but a screen of its own: no click of the bus closes it, and it keeps
    /// no clock.
    bool plain = false;
};

class MessageTextScreen : public LayoutScreen {
public:
    /// Where a pop-up centres itself.
    static constexpr runtime::Point STAGE_CENTRE{512, 300};

    /// Made with `runtime::make`; the caller adds it where it belongs.
    MessageTextScreen(ScreenSet& screens, std::string_view layout, PopupOptions options = {});

    ScreenKind kind() const override;
    void destroy() override;

    const PopupOptions& options() const { return options_; }

protected:
    void created() override;
    void pageAdded(const TextPageFields& page) override;
    /// A click on one of its picture buttons is reported, and closes it.
    void btnClick(const ButtonClick& click) override;

private:
    void onMessageBtnClick();
    void onClick();
    void centreOnStage();
    void holdClock();

    PopupOptions options_;
    int clickCount_ = 0;
    int totalClick_ = 0;
    bool setTutorial_ = false;
};

}  // namespace games
