#pragma once
/// The music switch: two pictures at its top-left corner, of which one shows. A click shows the other and reports
/// "button_clicked" as "music_on" when the on picture now shows, else "music_off". Armed like a `Button`, the first
/// time it comes onto the stage; it answers every click.

#include <string_view>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"

namespace games {

class Game;

namespace SwitchWords {
inline constexpr std::string_view MUSIC_ON = "music_on";
inline constexpr std::string_view MUSIC_OFF = "music_off";
}  // namespace SwitchWords

class SwitchButton : public runtime::Sprite {
public:
    /// Shows the on picture at first. Made with `runtime::make`.
    SwitchButton(Game& game, runtime::Ref<runtime::Picture> on, runtime::Ref<runtime::Picture> off);

    /// Shows or hides each picture, to match the music as the switch is built.
    void setUpSwitch(bool onVisible, bool offVisible);
    bool isOn() const { return on_->visible(); }
    void destroy();

protected:
    void created() override;

private:
    void arm();
    void onClick();

    Game& game_;
    runtime::Ref<runtime::Bitmap> on_;
    runtime::Ref<runtime::Bitmap> off_;
    bool armed_ = false;
    bool spent_ = false;
};

}  // namespace games
