#pragma once
/// Owns the one controller that runs the game's flow, and replaces it by name when "change_controller" is posted
/// on the bus. The switch is complete when the post returns: the old controller is destroyed with every screen it
/// showed, and the new one has built its first screen. A controller made during a click never hears that click.
/// A name that no controller of the game answers to is told and changes nothing.

#include <optional>
#include <string>
#include <string_view>

#include "runtime/events/Object.h"

namespace games {

class BaseController;
class Flow;

class ControllerManager : public runtime::Object {
public:
    explicit ControllerManager(Flow& flow) : flow_(flow) {}
    ~ControllerManager() override;

    /// Makes the first controller, the menu controller with the splash, and then listens for switches.
    void start();
    /// Stops listening for switches.
    void destroy();

    BaseController* currentController() const { return current_.get(); }

private:
    void onChangeController(runtime::Event& event);
    bool knows(std::string_view name) const;
    runtime::Ref<BaseController> make(std::string_view name);

    Flow& flow_;
    runtime::Ref<BaseController> current_;
    /// Set while a controller is being made; a change it asks for meanwhile waits in `next_`.
    bool making_ = false;
    std::optional<std::string> next_;
};

}  // namespace games
