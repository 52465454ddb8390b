#pragma once
/// A weak reference to a running tween, for pausing or stopping it early. Dropping it changes nothing: the
/// tween belongs to its group.

#include <memory>

namespace runtime {

class Tween;

class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    /// Stops the tween where it stands, without its onComplete.
    void kill();
    void pause();
    void resume();
    /// Whether the tween is still to run (it may be paused or waiting out its delay).
    bool active() const;
    bool paused() const;

private:
    std::weak_ptr<Tween> tween_;
};

}  // namespace runtime
