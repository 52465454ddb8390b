#pragma once
/// What a controller holds as its current scene: any screen, hidden-object scene or mini-game.

#include <cstdint>

namespace games {

class IScene {
public:
    virtual ~IScene() = default;

    /// Takes the scene off the display and ends its subscriptions. It only detaches, so it may run twice.
    virtual void destroy() = 0;
    /// Records the stars of the finished level in scene `sceneNumber`'s record; most scenes earn none.
    virtual void checkStarsInButton(std::uint32_t /*sceneNumber*/) {}
};

}  // namespace games
