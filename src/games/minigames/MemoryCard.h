#pragma once
/// One card of the memory game: a cover it shows face down, and beneath it a face with the item's picture. An
/// armed card answers a tap with a glow and tells the board; a flip shrinks it to an edge, turns it and widens it
/// again (`CardFlipper`).

#include <functional>
#include <optional>

#include "runtime/display/Sprite.h"

namespace games {

class Game;
class SceneTweens;

enum class CardFace { Down, Up };

class MemoryCard : public runtime::Sprite {
public:
    /// Card `index` of its board, showing picture symbol `picture`, its art drawn at `scale`. Made with
    /// `runtime::make`; not armed.
    MemoryCard(Game& game, SceneTweens& tweens, int index, const std::string& picture,
               std::function<void(MemoryCard&)> onTap, double scale = 1);

    int index() const { return index_; }
    /// Face down or up; none once destroyed.
    std::optional<CardFace> face() const;
    /// Its extent as drawn, before a flip narrows it: cover, face and picture together.
    runtime::Size size() const { return size_; }

    void arm();
    void disarm();
    bool armed() const { return armed_; }
    /// Turns the card over.
    void turn();
    /// Fades the glow of a pick away.
    void hideGlow();
    void destroy();
    bool destroyed() const { return destroyed_; }

protected:
    void created() override;

private:
    void tapped();

    SceneTweens& tweens_;
    int index_;
    std::function<void(MemoryCard&)> onTap_;
    runtime::Ref<runtime::DisplayObject> face_;
    runtime::Ref<runtime::DisplayObject> cover_;
    runtime::Size size_;
    bool armed_ = false;
    bool destroyed_ = false;
};

}  // namespace games
