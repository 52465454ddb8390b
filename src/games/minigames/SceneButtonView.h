#pragma once
/// A button that a mini-game builds for itself (a skip, a pause, a menu): a picture with an optional label, whose
/// clicks go to the mini-game, which decides what they mean and where to report them.

#include <functional>

#include "runtime/display/Sprite.h"

namespace games {

class Game;
struct SceneButton;

class SceneButtonView : public runtime::Sprite {
public:
    /// Made with `runtime::make`; it answers clicks from then on, until `disarm`.
    SceneButtonView(Game& game, const SceneButton& spec, std::function<void()> onClick);

    void disarm();
    bool armed() const { return armed_; }

protected:
    void created() override;

private:
    void clicked();

    std::function<void()> onClick_;
    bool armed_ = true;
};

}  // namespace games
