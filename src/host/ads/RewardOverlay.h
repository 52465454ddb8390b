#pragma once
/// One of the rewarded manager's three overlays: a module of art loaded at start, put on top of the stage over
/// a shield that keeps taps off the game while it is up. Under setting `stg` "noScaleForced" it is stretched
/// from its design area to the stage whenever it is sized.

#include <functional>
#include <string>

#include "host/core/Delays.h"
#include "host/services/gameservices/ServiceParts.h"
#include "runtime/display/Sprite.h"

namespace host {

class RewardOverlay {
public:
    using Loaded = std::function<void(runtime::DisplayObject& root)>;

    /// `landscape`: whether the design area is 1024 by 600 (else 600 by 1024).
    RewardOverlay(ServiceParts parts, std::string name, bool landscape, bool stretchToStage);
    ~RewardOverlay();
    RewardOverlay(const RewardOverlay&) = delete;
    RewardOverlay& operator=(const RewardOverlay&) = delete;

    /// Starts loading the module at `address`; `loaded` runs once the root is in, after it has been sized.
    void load(const std::string& address, Loaded loaded, const std::function<void()>& failed);

    bool present() const { return root_ != nullptr; }
    bool onStage() const { return holder_ && holder_->parent() != nullptr; }
    runtime::DisplayObject* root() const { return root_.get(); }

    /// Stretches the overlay to the stage when the setting asks for it; answers the horizontal scale it set.
    std::optional<double> size();
    /// Puts it on top of the stage; false when it is absent.
    bool add();
    /// Takes it off the stage; false when it was not on it.
    bool remove();

private:
    ServiceParts parts_;
    std::string name_;
    bool landscape_;
    bool stretchToStage_;
    DelayHandle loading_;
    runtime::Ref<runtime::Sprite> holder_;
    runtime::Ref<runtime::DisplayObject> root_;
};

}  // namespace host
