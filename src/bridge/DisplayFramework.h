#pragma once
/// A display framework of its own that a module's root may be drawn through, apart from the runtime's display
/// tree: a GPU-accelerated 2D framework, which takes touches on its own root. The host records at each load
/// whether the module brings one, so that host overlays shown over the module can make that root ignore touches
/// while they are up. None of our games brings one.

#include <string>

namespace bridge {

class DisplayFramework {
public:
    virtual ~DisplayFramework() = default;

    /// The framework's own name, for the host's log.
    virtual std::string name() const = 0;
    /// Whether the framework's current root takes touches.
    virtual void setRootTouchable(bool touchable) = 0;
};

}  // namespace bridge
