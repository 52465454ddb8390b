#include "bridge/ZKGameEvent.h"

#include <fmt/format.h>

namespace bridge {

namespace {
/// Events are raised on the bridge instance itself, so a listener always sees them at their target.
constexpr int AT_TARGET = 2;
}  // namespace

std::unique_ptr<ZKGameEvent> ZKGameEvent::clone() const
{
    return std::make_unique<ZKGameEvent>(type(), bubbles(), cancelable_);
}

std::string ZKGameEvent::toString() const
{
    return fmt::format("[ZKGameEvent type=\"{}\" bubbles={} cancelable={} eventPhase={}]", type(), bubbles(),
                       cancelable_, AT_TARGET);
}

}  // namespace bridge
