#pragma once
/// The full-screen advert manager beside the ad-hub binding. It shows nothing yet: its operations are the places
/// where a build that carries the ad hub would show its interstitial.

#include <string_view>

namespace host {

class SamsungAdHubManager {
public:
    void init() {}
    void dispose() {}
    void showFullScreenAd() {}

private:
    /// Would show a full-screen advert when a scene ends; nothing subscribes it.
    void onSceneFinished() { showFullScreenAd(); }

    /// The inventory the hub's adverts would come from.
    static constexpr std::string_view SAMSUNG_INVENTORY_ID = "xv0d00000001gz";
};

}  // namespace host
