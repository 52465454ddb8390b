#pragma once
/// Ashgrove's promotion pop-up: a background and two headlines, and the strip of the developer's other games
/// from the promotion configuration. A tap anywhere outside the strip closes it; a tap on a Play button opens
/// that game's store page through the host and leaves it open. Opened after the story's end, closing it returns
/// the game to its main menu.
///
/// Its layout places the strip with an asset of type "strip" (its position and scale, and the platform it shows);
/// without one the strip stands at the bottom of the pop-up and shows "SorvaniGoogle".
///
/// When the configuration cannot be had, or its platform is off, it shows no strip and still closes on a tap.
/// Closing leaves nothing behind: no wait for the configuration, no picture load, no listener.

#include <functional>
#include <string>
#include <vector>

#include "games/screens/MessageTextScreen.h"
#include "runtime/events/Signal.h"

namespace games {

class AdVerro;
class AdVerroSlotsContainerX2;

class AdvertisementScreen : public MessageTextScreen {
public:
    static constexpr std::string_view LAYOUT = "AdvertisementScreen";
    /// Where the strip stands on the pop-up, and how much of its size it keeps.
    static constexpr std::string_view STRIP_ASSET = "strip";
    static constexpr runtime::Point STRIP_AT{50, 420};
    static constexpr double STRIP_SCALE = 0.9;

    /// Made with `runtime::make`; `adVerro` outlives the screen.
    AdvertisementScreen(ScreenSet& screens, AdVerro& adVerro, bool returnToMenu = false, bool timer = false,
                        bool clickable = true);
    ~AdvertisementScreen() override;

    void destroy() override;

    AdVerroSlotsContainerX2* strip() const { return strip_.get(); }
    std::size_t openerCount() const { return sorvaniFunction_.size(); }

protected:
    void created() override;
    runtime::Ref<runtime::DisplayObject> unknownType(const AssetEntry& asset, bool symbolFound) override;

private:
    void onConfigurationReady();
    void openPage(const std::string& gameUrl);

    AdVerro& adVerro_;
    bool returnToMenu_;
    runtime::Point stripAt_ = STRIP_AT;
    double stripScale_ = STRIP_SCALE;
    std::string platform_;
    runtime::SignalConnection waiting_;
    bool waitingForConfiguration_ = false;
    /// One store-page opener for each game of the shown platform, shown or hidden, in list order.
    std::vector<std::function<void()>> sorvaniFunction_;
    runtime::Ref<AdVerroSlotsContainerX2> strip_;
};

}  // namespace games
