#pragma once
/// Makes any display container run a command when it is tapped. The tap goes no further: no listener behind
/// the button sees it. A container already bound keeps its first binding.

#include <memory>

#include "host/hub/ICommand.h"
#include "runtime/display/Container.h"

namespace host {

class StageButtonAdapter {
public:
    /// Binds at once; false when the container already had a tap listener of its own.
    static bool bind(runtime::Container& button, std::shared_ptr<ICommand> command);
    /// Takes the binding off and the container out of its parent.
    static void dispose(runtime::Container& button);
};

}  // namespace host
