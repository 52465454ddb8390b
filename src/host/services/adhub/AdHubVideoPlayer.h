#pragma once
/// An ad-hub video player: it plays the advert roll shown when the app starts, and tells its callback about the
/// advert, the player's refusal, the content video and the closing.

#include <string>

#include "host/services/adhub/AdHubObject.h"
#include "host/services/adhub/IAdVideoCallback.h"

namespace host {

class AdHubVideoPlayer : public AdHubObject {
public:
    /// Made with `runtime::make`.
    AdHubVideoPlayer(SamsungAdHubExtension& extension, std::string inventory);

    void startAdAppLaunchRoll() const { callNative("ahvpStartAdAppLaunchRoll"); }

    void setCallback(IAdVideoCallback* callback) { callback_ = callback; }
    IAdVideoCallback* callback() const { return callback_; }

protected:
    void onStatus(const std::string& code, const std::vector<std::string>& fields) override;

private:
    IAdVideoCallback* callback_ = nullptr;
};

}  // namespace host
