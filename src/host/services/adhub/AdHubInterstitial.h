#pragma once
/// An ad-hub interstitial: started by a native call, it tells its callback when it arrives, fails or closes.

#include <string>

#include "host/services/adhub/AdHubObject.h"
#include "host/services/adhub/IAdInterstitialCallback.h"

namespace host {

class AdHubInterstitial : public AdHubObject {
public:
    /// Made with `runtime::make`.
    AdHubInterstitial(SamsungAdHubExtension& extension, std::string inventory);

    void startAd() const { callNative("ahiStartAd"); }

    void setCallback(IAdInterstitialCallback* callback) { callback_ = callback; }
    IAdInterstitialCallback* callback() const { return callback_; }

protected:
    void onStatus(const std::string& code, const std::vector<std::string>& fields) override;

private:
    IAdInterstitialCallback* callback_ = nullptr;
};

}  // namespace host
