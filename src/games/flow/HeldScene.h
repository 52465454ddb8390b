#pragma once
/// The scene that a controller runs: a map, a room or a mini-game. Each is a display object on the game's root and
/// a scene that can be told to destroy itself and to record its stars; the hold keeps it alive as both.

#include <concepts>
#include <cstddef>

#include "games/core/IScene.h"
#include "runtime/display/DisplayObject.h"

namespace games {

class HeldScene {
public:
    HeldScene() = default;
    HeldScene(std::nullptr_t) {}
    template <class T>
    requires std::derived_from<T, runtime::DisplayObject> && std::derived_from<T, IScene>
    HeldScene(runtime::Ref<T> scene) : scene_(scene.get()), view_(std::move(scene))
    {
    }

    IScene* get() const { return scene_; }
    IScene* operator->() const { return scene_; }
    const runtime::Ref<runtime::DisplayObject>& view() const { return view_; }
    explicit operator bool() const { return scene_ != nullptr; }

    /// Destroys the scene and lets it go; nothing when none is held.
    void close()
    {
        if (scene_) {
            scene_->destroy();
        }
        scene_ = nullptr;
        view_.reset();
    }

private:
    IScene* scene_ = nullptr;
    runtime::Ref<runtime::DisplayObject> view_;
};

}  // namespace games
