/*
 * Locks the weak reference for each call, which also keeps the tween alive until the call returns;
 * with the tween gone, calls do nothing and questions answer false.
 */
#include "runtime/time/TweenRef.h"

#include "runtime/time/Tween.h"

namespace runtime {

void TweenRef::kill()
{
    if (auto tween = tween_.lock()) {
        tween->cancel();
    }
}

void TweenRef::pause()
{
    if (auto tween = tween_.lock()) {
        tween->pause();
    }
}

void TweenRef::resume()
{
    if (auto tween = tween_.lock()) {
        tween->resume();
    }
}

bool TweenRef::active() const
{
    const auto tween = tween_.lock();
    // An ended tween may still be held somewhere, so being alive is not enough.
    return tween && !tween->ended();
}

bool TweenRef::paused() const
{
    const auto tween = tween_.lock();
    return tween && !tween->ended() && tween->paused();
}

}  // namespace runtime
