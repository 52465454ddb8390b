#pragma once
/// What an ad-hub video player tells whoever shows it: its advert, the player's choice, and the content video.

#include <string>

namespace host {

class AdHubVideoPlayer;

class IAdVideoCallback {
public:
    virtual ~IAdVideoCallback() = default;
    virtual void onAdVideoReceived(AdHubVideoPlayer& player) = 0;
    virtual void onAdVideoFailed(const std::string& reason) = 0;
    virtual void onAdVideoRefusedByUser() = 0;
    virtual void onVideoClosed() = 0;
    virtual void onContentVideoReceived() = 0;
    virtual void onContentVideoFailed(const std::string& reason) = 0;
};

}  // namespace host
