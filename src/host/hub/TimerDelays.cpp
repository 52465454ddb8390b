#include "host/hub/TimerDelays.h"

namespace host {

DelayHandle TimerDelays::after(double ms, std::function<void()> fn)
{
    // The timer's own handle is held by the delay's handle: dropping one cancels the other.
    auto timer = std::make_shared<runtime::TimerHandle>(timers_.after(ms, std::move(fn)));
    return DelayHandle([timer] { timer->cancel(); }, [timer] { return timer->active(); });
}

}  // namespace host
