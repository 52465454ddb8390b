/*
 * Joins a message pop-up to the promotion strip. While the layout is read, unknownType notes where
 * the strip goes and for which platform; created then subscribes to the promotion and starts its
 * initialisation, and onConfigurationReady builds the strip with one opener per game. destroy
 * takes these apart before the base class closes the screen, and may then ask for the menu.
 */
#include "games/promotion/AdvertisementScreen.h"

#include "games/core/Game.h"
#include "games/promotion/AdVerro.h"
#include "games/promotion/AdVerroConstants.h"
#include "games/promotion/AdVerroSlotsContainerX2.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/modules/XmlDocument.h"

namespace games {
namespace {

constexpr std::string_view MENU_CONTROLLER = "GuiController";

}  // namespace

AdvertisementScreen::AdvertisementScreen(ScreenSet& screens, AdVerro& adVerro, bool returnToMenu, bool timer,
                                         bool clickable)
    : MessageTextScreen(screens, LAYOUT, PopupOptions{.timer = timer, .clickable = clickable}), adVerro_(adVerro),
      returnToMenu_(returnToMenu), platform_(AdVerroConstants::SORVANI_GOOGLE)
{
}

runtime::Ref<runtime::DisplayObject> AdvertisementScreen::unknownType(const AssetEntry& asset, bool symbolFound)
{
    if (asset.type != STRIP_ASSET) {
        return MessageTextScreen::unknownType(asset, symbolFound);
    }
    // Only where it goes: the strip itself comes with the configuration.
    stripAt_ = {asset.pX, asset.pY};
    // A scale of zero or less in the layout falls back to 0.9.
    stripScale_ = asset.sX > 0 ? asset.sX : STRIP_SCALE;
    if (const std::string platform = runtime::xmlText(asset.node, "platform"); !platform.empty()) {
        platform_ = platform;
    }
    // Null because the asset yields no display object of its own.
    return nullptr;
}

AdvertisementScreen::~AdvertisementScreen() = default;

void AdvertisementScreen::created()
{
    MessageTextScreen::created();
    setName("promotionScreen");
    // The flag and the connection come before init, so that a completion signalled during that
    // call is not missed.
    waitingForConfiguration_ = true;
    waiting_ = adVerro_.onInitComplete.connect(*this, [this] { onConfigurationReady(); });
    adVerro_.init({std::string(AdVerroConstants::SORVANI), std::string(AdVerroConstants::SORVANI_GOOGLE),
                   std::string(AdVerroConstants::SAMSUNG)});
}

void AdvertisementScreen::onConfigurationReady()
{
    // Heard once: later configurations are for other screens.
    adVerro_.onInitComplete.disconnect(waiting_);
    if (!waitingForConfiguration_ || destroyed()) {
        return;
    }
    waitingForConfiguration_ = false;
    const auto shown = adVerro_.getAds(platform_);
    const auto all = adVerro_.getAds(platform_, false);
    // Without both lists the screen stays open with no strip.
    if (!shown || !all) {
        return;
    }
    std::vector<std::function<void()>> handlers;
    for (const auto& data : *all) {
        auto opener = [this, url = data.gameUrl()] { openPage(url); };
        sorvaniFunction_.push_back(opener);
        // The strip pairs handler k with game k of the shown list, so openers of inactive games
        // must be left out. If A and C are active and B is not, the strip gets the openers of A
        // and C, while sorvaniFunction_ holds all three.
        if (data.isActive()) {
            handlers.push_back(opener);
        }
    }
    strip_ = runtime::make<AdVerroSlotsContainerX2>(PromotionView{adVerro_, game().tweens(), game().fonts()}, *shown,
                                                    std::move(handlers));
    strip_->setPosition(stripAt_.x, stripAt_.y);
    strip_->setScale(stripScale_);
    // Taps on the strip (its arrows, its slots, the places between them) are the strip's, never the pop-up's.
    strip_->listen(runtime::MouseEvents::CLICK, this, [](runtime::Event& event) { event.stopPropagation(); });
    addChild(strip_);
}

void AdvertisementScreen::openPage(const std::string& gameUrl)
{
    game().host().openAppPurchasePage(gameUrl);
}

void AdvertisementScreen::destroy()
{
    if (destroyed()) {
        return;
    }
    adVerro_.onInitComplete.disconnect(waiting_);
    waitingForConfiguration_ = false;
    sorvaniFunction_.clear();
    if (strip_) {
        strip_->offAll(this);
        strip_->destroy();
        strip_.reset();
    }
    // The flag and the bus are taken before the base class tears the screen down, so nothing is
    // read from the screen afterwards. The menu request goes out last, when the pop-up has already
    // closed.
    const bool toMenu = returnToMenu_;
    auto& bus = game().bus();
    MessageTextScreen::destroy();
    if (toMenu) {
        postData(bus, CustomEvents::CHANGE_CONTROLLER, std::string(MENU_CONTROLLER));
    }
}

}  // namespace games
