// The Huale network's interstitials, and its hold on the device's Back key: made before the hub controller, it
// hears the key first and hands every press to the kit's quit prompt, so that nothing after it hears the key.

#include "host/ads/adapters/AdapterMakers.h"
#include "host/ads/adapters/NetworkAdapter.h"
#include "host/ads/adapters/NetworkIds.h"
#include "runtime/input/KeyboardEvent.h"

namespace host {

namespace {

constexpr int BACK_KEY_CODE = 16777238;
constexpr int INTERSTITIAL_MODE = 2;
constexpr int PASSED_LEVEL_POSITION = 102;

class HualeAd : public NetworkAdapter {
public:
    explicit HualeAd(const AdParts& parts) : NetworkAdapter(parts, NetworkIds::HUALE, "huale")
    {
        kit().require();
        debug("Huale Ad System Created");
        stage().listen<runtime::KeyboardEvent>(runtime::KeyboardEvents::KEY_DOWN, owner(),
                                               [this](runtime::KeyboardEvent& event) { keyDown(event); });
        joinInterstitials();
    }

    void showAd(std::string_view location) override
    {
        debug("Showing HualeAd.");
        NetworkAdapter::showAd(location);
        kit().call("showAd", {INTERSTITIAL_MODE, PASSED_LEVEL_POSITION});
    }

private:
    void keyDown(runtime::KeyboardEvent& event)
    {
        if (event.key() != runtime::Key::Back && event.code() != BACK_KEY_CODE) {
            return;
        }
        event.preventDefault();
        event.stopImmediately();
        kit().call("onQuit");
    }
};

}  // namespace

std::unique_ptr<AdNetworkBase> makeHualeAd(const AdParts& parts)
{
    return std::make_unique<HualeAd>(parts);
}

}  // namespace host
