/*
 * Shows numbered frames by making, keeping, placing and removing children, and moves between them
 * by time. Every frame change goes through show, whether it comes from a goto call, from created
 * or from the enterFrame handler. That handler gathers elapsed time in pendingMs_, spends it in
 * whole frames, and uses the remainder to place gliding children. Children are held weakly here;
 * the display list owns them, so code may remove or move them at any time.
 */
#include "runtime/display/Clip.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "runtime/display/Stage.h"

namespace runtime {

namespace {

Matrix between(const Matrix& from, const Matrix& to, double share)
{
    const auto mix = [share](double a, double b) { return a + (b - a) * share; };
    return {mix(from.a, to.a), mix(from.b, to.b),   mix(from.c, to.c),
            mix(from.d, to.d), mix(from.tx, to.tx), mix(from.ty, to.ty)};
}

}  // namespace

Clip::Clip(std::vector<FrameDescription> frames, double frameRate) : frames_(std::move(frames)), frameRate_(frameRate)
{
}

void Clip::created()
{
    Sprite::created();
    if (!frames_.empty()) {
        show(1);
    }
}

std::string Clip::currentLabel() const
{
    // A clip without frames has current_ at 0, so the loop does not run and the label is empty.
    for (int frame = current_; frame >= 1; --frame) {
        const auto& label = frames_[static_cast<std::size_t>(frame - 1)].label;
        if (!label.empty()) {
            return label;
        }
    }
    return {};
}

void Clip::play()
{
    playing_ = true;
}

void Clip::stop()
{
    playing_ = false;
}

void Clip::gotoAndStop(int frame)
{
    // Cleared before show, so that a "frameEntered" listener that calls play() has the last word.
    playing_ = false;
    show(frame);
}

void Clip::gotoAndStop(std::string_view label)
{
    // The label is looked up first, so an unknown one throws before the clip has changed.
    gotoAndStop(frameOfLabel(label));
}

void Clip::gotoAndPlay(int frame)
{
    playing_ = true;
    // Time left from the earlier frame is dropped, so the target frame gets its full duration.
    pendingMs_ = 0;
    show(frame);
}

void Clip::gotoAndPlay(std::string_view label)
{
    gotoAndPlay(frameOfLabel(label));
}

int Clip::frameOfLabel(std::string_view label) const
{
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        // When several frames share a label, the first one wins.
        if (frames_[i].label == label) {
            return static_cast<int>(i) + 1;
        }
    }
    throw std::invalid_argument("clip has no frame labelled \"" + std::string(label) + "\"");
}

double Clip::effectiveRate() const
{
    if (frameRate_ > 0) {
        return frameRate_;
    }
    return stage() ? stage()->frameRate() : Stage::DEFAULT_FRAME_RATE;
}

void Clip::enteredStage()
{
    Sprite::enteredStage();
    // A negative value means no tick yet: the first tick counts no elapsed time, so time spent off
    // stage does not advance the clip.
    lastTickMs_ = -1;
    stage()->on(DisplayEvents::ENTER_FRAME, this, &Clip::onEnterFrame);
}

void Clip::leftStage()
{
    stage()->off(DisplayEvents::ENTER_FRAME, this, &Clip::onEnterFrame);
    Sprite::leftStage();
}

void Clip::onEnterFrame()
{
    const double now = stage() ? stage()->frameTimeMs() : 0;
    const double elapsed = lastTickMs_ < 0 ? 0 : std::max(0.0, now - lastTickMs_);
    lastTickMs_ = now;
    const double frameMs = 1000.0 / effectiveRate();
    if (playing_ && totalFrames() > 1) {
        pendingMs_ += elapsed;
        // Frames due this tick are shown in turn, so each child sees every frame it is placed in.
        while (playing_ && pendingMs_ >= frameMs) {
            // At 25 frames a second a frame lasts 40 ms: 30 ms pending plus 60 ms elapsed shows
            // two frames and leaves 10. The loop tests playing_ again each time because a listener
            // called from show may stop the clip.
            pendingMs_ -= frameMs;
            if (current_ < totalFrames()) {
                show(current_ + 1);
            } else if (loops_) {
                show(1);
            } else {
                playing_ = false;
            }
        }
    }
    // The unspent time sets how far glides have come: 10 of 40 ms is 0.25. A stopped clip uses 1,
    // which puts them at their targets before they are cleared.
    const double share = playing_ ? std::clamp(pendingMs_ / frameMs, 0.0, 1.0) : 1.0;
    for (const auto& glide : glides_) {
        if (auto object = glide.object.lock()) {
            object->setMatrix(between(glide.from, glide.to, share));
        }
    }
    if (!playing_) {
        glides_.clear();
    }
}

void Clip::show(int frame)
{
    if (frames_.empty()) {
        return;
    }
    frame = std::clamp(frame, 1, totalFrames());
    const auto& description = frames_[static_cast<std::size_t>(frame - 1)];
    std::vector<std::pair<std::string, Weak<DisplayObject>>> kept;
    // Strong references keep newly made children alive until addChild takes them, since made_ and
    // glides_ hold only weak ones.
    std::vector<Ref<DisplayObject>> order;
    // A glide still under way ends where it was going before the next frame places anything.
    for (const auto& glide : glides_) {
        if (auto object = glide.object.lock()) {
            object->setMatrix(glide.to);
        }
    }
    glides_.clear();
    for (const auto& placement : description.children) {
        Ref<DisplayObject> object;
        if (!placement.name.empty()) {
            for (const auto& [name, weak] : made_) {
                auto existing = weak.lock();
                // A child that code has moved to another parent is not taken back; a new one is
                // made instead. Unnamed placements are never matched, so they are made anew each
                // time.
                if (name == placement.name && existing && existing->parent() == this) {
                    object = existing;
                    break;
                }
            }
        }
        const bool stayed = object != nullptr;
        if (!object) {
            if (!placement.make) {
                continue;
            }
            object = placement.make();
            if (!object) {
                continue;
            }
            object->setName(placement.name);
        }
        // A glide starts from where the child now stands and leaves it there until the next tick;
        // a new child has no earlier place, so it goes straight to its matrix.
        if (stayed && placement.glide) {
            glides_.push_back({object, object->matrix(), placement.matrix});
        } else {
            object->setMatrix(placement.matrix);
        }
        object->setColorTransform(placement.color);
        kept.emplace_back(placement.name, object);
        order.push_back(object);
    }
    // What the previous frame had and this one does not goes. A handler of its removal may move the clip on,
    // so the list is taken over first.
    const auto previous = std::exchange(made_, std::move(kept));
    for (const auto& [name, weak] : previous) {
        auto object = weak.lock();
        const bool stays = std::any_of(order.begin(), order.end(), [&](const auto& held) { return held == object; });
        // The parent is checked because the child may since have been removed or moved elsewhere
        // by code.
        if (object && !stays && object->parent() == this) {
            removeChild(*object);
        }
    }
    current_ = frame;
    // The frame's children lie above any that code added, in the frame's order.
    for (const auto& object : order) {
        if (object->parent() == this) {
            // Raising each in turn leaves them in order: with X, B, A present and a frame of A, B,
            // raising A and then B gives X, A, B.
            setChildIndex(*object, numChildren() - 1);
        } else {
            addChild(object);
        }
    }
    // Posted last, so listeners find currentFrame() and the children already up to date and may
    // call a goto from here.
    DataEvent<int> entered{std::string(ClipEvents::FRAME_ENTERED), frame};
    post(entered);
}

}  // namespace runtime
