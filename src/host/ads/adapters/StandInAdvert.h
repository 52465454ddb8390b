#pragma once
/// The advert that a stand-in for an ad network shows where the network's kit would show its own: a card over
/// a dimmed stage that names the network, says that it is a stand-in, and closes with its "Close" button. The
/// dimmed stage takes every tap, as a network's full-screen advert does.

#include <functional>
#include <string>
#include <string_view>

#include "host/services/gameservices/ServiceParts.h"
#include "runtime/display/Sprite.h"

namespace host {

class StandInAdvert : public runtime::Sprite {
public:
    static constexpr double CARD_WIDTH = 440;
    static constexpr double CARD_HEIGHT = 270;

    /// `kind` says what the network would show ("Interstitial advert", "Rewarded video"); `closed` runs once,
    /// when the button is pressed.
    StandInAdvert(ServiceParts parts, std::string network, std::string kind, std::function<void()> closed);

    /// Puts the card on top of the stage.
    void show();
    /// Takes it off without telling anyone, as when another advert takes its place.
    void dismiss();
    const std::string& network() const { return network_; }

protected:
    void created() override;

private:
    void build();
    void addText(std::string_view name, std::string_view text, std::string_view font, double size, std::uint32_t color,
                 double y, double height);
    void close();

    ServiceParts parts_;
    std::string network_;
    std::string kind_;
    std::function<void()> closed_;
    runtime::Ref<runtime::Sprite> card_;
};

}  // namespace host
