// The test provider of rewarded videos: always ready, it plays no video but shows the overlays of the location
// "rewardedVideoTesting", whose buttons tell the rewarded manager how the video ended.

#include "host/ads/adapters/AdapterMakers.h"
#include "host/ads/adapters/NetworkAdapter.h"

namespace host {

namespace {

constexpr std::string_view NO_EXTENSION = "";

class TestRewardVideoAd : public NetworkAdapter {
public:
    explicit TestRewardVideoAd(const AdParts& parts) : NetworkAdapter(parts, NO_EXTENSION, std::nullopt)
    {
        networkName = "testRewardVideoAd";
        debug("Created Test Reward Video Ad");
        joinRewards();
        supportsRewardedVideo = true;
    }

    bool isRewardedVideoAvailable(std::string_view, std::string_view, std::string_view, std::string_view) override
    {
        return true;
    }

    void showRewardedVideo() override { checkOverlays("rewardedVideoTesting"); }
};

}  // namespace

std::unique_ptr<AdNetworkBase> makeTestRewardVideoAd(const AdParts& parts)
{
    return std::make_unique<TestRewardVideoAd>(parts);
}

}  // namespace host
