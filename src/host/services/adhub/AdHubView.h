#pragma once
/// An ad-hub banner view: made with two texts for the native side (an inventory id and a size name of
/// `AdSize`), it is placed, shown and started by native calls, and tells its callback when its advert arrives
/// or fails.

#include <string>

#include "host/services/adhub/AdHubObject.h"
#include "host/services/adhub/IAdNotificationCallback.h"

namespace host {

class AdHubView : public AdHubObject {
public:
    /// Made with `runtime::make`.
    AdHubView(SamsungAdHubExtension& extension, std::string first, std::string second);

    void setRefreshRate(int rate) const { callNative("ahvSetRefreshRate", {rate}); }
    void setVisibility(bool visible) const { callNative("ahvSetVisibility", {visible}); }
    void setPosition(int x, int y) const { callNative("ahvSetPosition", {x, y}); }
    void startAd() const { callNative("ahvStartAd"); }
    void stopAd() const { callNative("ahvStopAd"); }
    /// Ends the view natively; it hears nothing more, drops its callback, and later operations do nothing.
    void dispose();

    void setCallback(IAdNotificationCallback* callback) { callback_ = callback; }
    IAdNotificationCallback* callback() const { return callback_; }

protected:
    void onStatus(const std::string& code, const std::vector<std::string>& fields) override;

private:
    IAdNotificationCallback* callback_ = nullptr;
};

}  // namespace host
