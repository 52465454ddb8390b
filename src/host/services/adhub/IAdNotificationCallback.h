#pragma once
/// What an ad-hub banner view tells whoever shows it.

#include <string>

namespace host {

class AdHubView;

class IAdNotificationCallback {
public:
    virtual ~IAdNotificationCallback() = default;
    virtual void onReceived(AdHubView& view, int width, int height) = 0;
    virtual void onFailed(const std::string& reason) = 0;
};

}  // namespace host
