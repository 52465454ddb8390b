#pragma once
/// What an ad-hub interstitial tells whoever shows it.

#include <string>

namespace host {

class AdHubInterstitial;

class IAdInterstitialCallback {
public:
    virtual ~IAdInterstitialCallback() = default;
    virtual void onReceived(AdHubInterstitial& interstitial) = 0;
    virtual void onClosed() = 0;
    virtual void onFailed(const std::string& reason) = 0;
};

}  // namespace host
