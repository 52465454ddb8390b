#pragma once
/// What the controller manager holds: the one controller that runs the game's flow now.

namespace games {

class IController {
public:
    virtual ~IController() = default;
    /// Ends the controller: its subscriptions, its scene and the screens it showed.
    virtual void destroy() = 0;
};

}  // namespace games
