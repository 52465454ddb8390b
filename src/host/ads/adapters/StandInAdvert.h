#pragma once
/// The advert that a stand-in for an ad network, or for the mediation extension, shows where the real kit would
/// show its own: a card over a dimmed stage that names the network, says what it stands for and that it is a
/// stand-in, with one or two buttons ("Close", and for a rewarded video "Watch to the end"). The dimmed stage
/// takes every tap, as a network's full-screen advert does. A button takes the card away, then runs its action;
/// only the first press counts.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/services/gameservices/ServiceParts.h"
#include "runtime/display/Sprite.h"

namespace host {

class StandInAdvert : public runtime::Sprite {
public:
    static constexpr double CARD_WIDTH = 480;
    static constexpr double CARD_HEIGHT = 270;
    static constexpr std::string_view CLOSE = "standInClose";
    static constexpr std::string_view WATCH = "standInWatch";
    static constexpr std::string_view WATCH_LABEL = "Watch to the end";

    struct Button {
        /// The button's name in the display tree.
        std::string name;
        std::string label;
        std::function<void()> pressed;
    };

    /// `kind` says what the network would show ("Interstitial advert", "Rewarded video"); `buttons` stand left
    /// to right.
    StandInAdvert(ServiceParts parts, std::string network, std::string kind, std::vector<Button> buttons);
    /// A card with the one button "Close", which runs `closed`.
    StandInAdvert(ServiceParts parts, std::string network, std::string kind, std::function<void()> closed);

    /// Puts the card on top of the stage.
    void show();
    /// Takes it off without telling anyone, as when another advert takes its place.
    void dismiss();
    bool showing() const { return parent() != nullptr; }
    const std::string& network() const { return network_; }

protected:
    void created() override;

private:
    void build();
    void addText(std::string_view name, std::string_view text, std::string_view font, double size, std::uint32_t color,
                 double y, double height);
    void addButton(std::size_t index, double x);
    void press(std::size_t index);

    ServiceParts parts_;
    std::string network_;
    std::string kind_;
    std::vector<Button> buttons_;
    bool pressed_ = false;
    runtime::Ref<runtime::Sprite> card_;
};

}  // namespace host
