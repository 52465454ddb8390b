#pragma once
/// The three screens of the rewarded opt-in: the offer, the claim (the reward text and the claim button) and the
/// decline (the cancel button, and a way back to the claim). Which named parts each screen shows and which of
/// the module's own buttons move between them is this table; the module itself carries only its art.

#include <array>
#include <string_view>

#include "runtime/display/DisplayObject.h"

namespace host {

class OptInScreens {
public:
    enum class Screen { Offer = 1, Claim = 2, Decline = 3 };

    static constexpr std::string_view SURE_BUTTON = "sureButton";
    static constexpr std::string_view NO_THANKS_BUTTON = "noThanksButton";
    static constexpr std::string_view NO_THANKS_BUTTON_2 = "noThanksButton2";
    static constexpr std::string_view WAIT_BUTTON = "waitButton";
    /// The module's own art of each screen: its captions and its buttons.
    static constexpr std::array<std::string_view, 3> SCREEN_ART = {"offerScreen", "claimScreen", "declineScreen"};

    /// Binds the module's own buttons found anywhere below `root`; `root` must outlive the screens' use.
    explicit OptInScreens(runtime::DisplayObject& root);

    void show(Screen screen);
    Screen current() const { return current_; }

private:
    void bindMove(std::string_view button, Screen to);

    runtime::Weak<runtime::DisplayObject> root_;
    Screen current_ = Screen::Offer;
};

/// The first object named `name` below `root`, depth first, or null.
runtime::DisplayObject* findNamed(runtime::DisplayObject& root, std::string_view name);

}  // namespace host
