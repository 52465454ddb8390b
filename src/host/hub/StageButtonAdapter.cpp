#include "host/hub/StageButtonAdapter.h"

#include "runtime/input/MouseEvent.h"

namespace host {

bool StageButtonAdapter::bind(runtime::Container& button, std::shared_ptr<ICommand> command)
{
    if (button.hasListener(runtime::MouseEvents::CLICK)) {
        return false;
    }
    // The button owns its listener, and the listener its command: both go with the button.
    button.listen(runtime::MouseEvents::CLICK, &button, [command = std::move(command)](runtime::Event& event) {
        command->execute();
        event.preventDefault();
        event.stopImmediately();
    });
    return true;
}

void StageButtonAdapter::dispose(runtime::Container& button)
{
    button.offAll(&button);
    if (auto* parent = button.parent()) {
        parent->removeChild(button);
    }
}

}  // namespace host
