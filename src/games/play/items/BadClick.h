#pragma once
/// The short text that floats up where a tap has cost or earned points: "-25" in red where a wrong tap was
/// penalised, growing where it stands; "+25" in green for a find, drifting towards the score and fading. Either
/// ends by pulsing the panel's score. The numbers are fixed: they name no actual points.

#include <functional>

#include "games/play/items/ItemStyle.h"
#include "runtime/display/Container.h"

namespace games {

class Game;
class Text;

class BadClick : public runtime::Container {
public:
    enum class Kind { Penalty, Find };

    /// The maker places it and adds it; it runs from then. Made with `runtime::make`.
    BadClick(Game& game, const LabelStyle& style, Kind kind, std::function<void()> atEnd);

protected:
    void created() override;

private:
    void start();
    void finish();

    Game& game_;
    const LabelStyle& style_;
    Kind kind_;
    std::function<void()> atEnd_;
    runtime::Ref<Text> text_;
    bool started_ = false;
};

}  // namespace games
