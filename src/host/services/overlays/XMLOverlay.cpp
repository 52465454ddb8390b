/*
 * Takes one overlay from a queued pack to a layer on the stage. When the pack is ready, the
 * document is parsed, its config read, the menu manager built and placed, and the background
 * painted. `assetsLoaded_` marks that the document and config were read, and the showing code
 * depends on it. `checkOverlay` receives each location: before that flag it only stores the
 * location, afterwards it shows or closes the layer. The same layer is reused at each showing,
 * while the first menu is chosen afresh.
 */
#include "host/services/overlays/XMLOverlay.h"

#include <algorithm>

#include <fmt/format.h>

namespace host {

namespace {

constexpr std::string_view DOCUMENT_SUFFIX = ".xml";
constexpr std::uint32_t BLACK = 0x000000;
constexpr std::uint32_t WHITE = 0xFFFFFF;

/// The opt-in panels that stay away for the rest of the run once the user has closed them.
bool staysClosed(std::string_view name)
{
    return name == "notifyDynamic" || name == "notifyHiddenObject";
}

}  // namespace

XMLOverlay::XMLOverlay(std::string name, OverlayHost& host, MenuContext& menus, AssetLibrary& library)
    : overlayName_(std::move(name)), host_(host), menus_(menus)
{
    display_ = runtime::make<runtime::Sprite>();
    display_->setName("overlay_" + overlayName_);
    backgroundSprite_ = runtime::make<runtime::Sprite>();
    backgroundSprite_->setName("background");
    display_->addChild(backgroundSprite_);
    host_.debug("Loading:" + overlayName_);
    // Both callbacks hold a bare `this`, so the overlay must still exist at the same address when
    // either one runs.
    library.loadAssetPack(
        overlayName_, [this] { assetsReady(); }, [this] { loadFailed(); });
}

runtime::Size XMLOverlay::designArea() const
{
    // Any word other than "landscape" gives the portrait area.
    return host_.orientation == "landscape" ? LANDSCAPE_AREA : PORTRAIT_AREA;
}

// Only stores the words. `assetsReady` reads them once to place the menu, so a call after that
// moves nothing.
void XMLOverlay::setAlign(const std::string& horizontal, const std::string& vertical)
{
    host_.debug("Setting alignment:" + horizontal + "," + vertical);
    xAlign_ = horizontal;
    yAlign_ = vertical;
}

void XMLOverlay::loadFailed()
{
    // `assetsLoaded_` stays false, so later locations are stored and nothing is shown.
    host_.debug(overlayName_ + " Failed to load the assets SWF");
}

void XMLOverlay::assetsReady()
{
    host_.debug("OVERLAY - Assets Loaded:" + overlayName_);
    const auto text = menus_.assets.getText(overlayName_ + std::string(DOCUMENT_SUFFIX));
    if (!text) {
        host_.debug(overlayName_ + ": its pack holds no document " + overlayName_ + std::string(DOCUMENT_SUFFIX));
        return;
    }
    auto parsed = runtime::XmlDocument::parse(*text);
    if (!parsed) {
        host_.debug(overlayName_ + ": its document does not parse: " + parsed.error());
        return;
    }
    // The menu manager gets this same pointer, so the document lives as long as either of them
    // holds it.
    myData_ = std::make_shared<const runtime::XmlDocument>(std::move(*parsed));
    configData_ = OverlayConfig::read(myData_->root());
    if (!configData_) {
        host_.debug(overlayName_ + ": its document has no config");
        return;
    }
    menuManager_ = runtime::make<MenuScreenManager>(menus_, myData_, overlayName_);
    display_->addChild(menuManager_);
    // Set only once `configData_` and `menuManager_` are filled, because `checkOverlay` and
    // `setMenuLocationAndDisplay` dereference them without a test of their own.
    assetsLoaded_ = true;

    const runtime::Size area = designArea();
    const auto& background = configData_->background;
    if (background.fill != OverlayBackground::Fill::None) {
        if (background.fill == OverlayBackground::Fill::Black) {
            host_.debug(fmt::format("Drawing black background for overlay with alpha of:{}", background.alpha));
        }
        auto& fill = backgroundSprite_->graphics();
        fill.beginFill(background.fill == OverlayBackground::Fill::Black ? BLACK : WHITE, background.alpha);
        // Drawn in design units, so it takes the same scaling as the menus when the whole layer is
        // stretched.
        fill.drawRect(0, 0, area.width, area.height);
        fill.endFill();
    }
    host_.debug(fmt::format("Stage width:{}", area.width));
    host_.debug(fmt::format("Overlay width:{}", configData_->width));
    host_.debug(fmt::format("Stage height:{}", area.height));
    host_.debug("AlignX:" + xAlign_);
    host_.debug("AlignY:" + yAlign_);
    const runtime::Point place = configData_->menuPlace(area, xAlign_, yAlign_);
    host_.debug(fmt::format("Overlay X:{}", place.x));
    host_.debug(fmt::format("Overlay Y:{}", place.y));
    menuManager_->setPosition(place.x, place.y);

    // Comes last, so that a layer shown from here already has its background and menu position.
    // The flag is false if no location has arrived, which keeps the "notSetYet" placeholder from
    // being checked.
    if (checkOverlayAfterAssetsLoaded_) {
        checkOverlay(currentGameLocation_);
    }
}

void XMLOverlay::checkOverlay(const std::string& location)
{
    // `assetsReady` passes this very member, which makes the line a self-assignment; `std::string`
    // keeps its text then.
    currentGameLocation_ = location;
    host_.debug("game location:" + location);
    if (!assetsLoaded_) {
        checkOverlayAfterAssetsLoaded_ = true;
        return;
    }
    checkOverlayAfterAssetsLoaded_ = false;
    host_.debug(fmt::format("visible list:{}", configData_->visibleOn.size()));
    for (const std::string& word : configData_->visibleOn) {
        host_.debug("comparing against:" + word);
    }
    const bool match = configData_->visibleAt(location);
    host_.debug(overlayName_ + " Check Overlay " + (match ? "true" : "false"));
    if (match) {
        // With `autoHide` false, a location that is not listed changes nothing: an overlay already
        // on the stage stays there.
        setMenuLocationAndDisplay();
    } else if (configData_->autoHide) {
        close();
    }
}

std::string XMLOverlay::firstMenu() const
{
    // The store is read at each showing, so a variable set by a menu action counts from the next
    // one. Only the exact text "true" selects `ifTrue`; "True", "1" or a missing variable gives
    // `ifFalse`.
    if (!configData_->initialMenu) {
        return configData_->defaultMenu;
    }
    const auto& chooser = *configData_->initialMenu;
    const std::string variable = menus_.config.replaceText(chooser.varName);
    // Without a store (the build skips it) every variable reads as absent.
    auto* store = host_.deviceStore ? host_.deviceStore() : nullptr;
    if (store) {
        const auto& data = store->data();
        const auto found = data.find(variable);
        if (found != data.end() && found->second == "true") {
            return chooser.ifTrue;
        }
    }
    return chooser.ifFalse;
}

void XMLOverlay::setMenuLocationAndDisplay()
{
    // For overlays outside `staysClosed`, a close by the user lasts only until the next matching
    // location.
    if (!assetsLoaded_ || (closedByUser_ && staysClosed(overlayName_))) {
        return;
    }
    const std::string menu = firstMenu();
    host_.debug(overlayName_ + " Showing Menu " + menu);
    menuManager_->setVisible(true);
    showMenu(menu);

    auto& stage = host_.stage;
    // The layer leaves first so that `numChildren` does not count it. With three children
    // including this layer, two remain, and a `layerPosition` of 5 is clamped to 2, the end of the
    // list; a negative one becomes 0.
    if (display_->parent()) {
        display_->removeFromParent();
    }
    const int position = std::clamp(configData_->layerPosition, 0, stage.numChildren());
    host_.addLayer(display_, position);

    if (host_.scaleToStage) {
        const runtime::Size area = designArea();
        // On a 1280 by 800 stage, a landscape overlay gets 1280 / 1024 = 1.25 across and 800 / 600
        // = 1.33 down, so proportions may change.
        const double scaleX = stage.stageWidth() / area.width;
        const double scaleY = stage.stageHeight() / area.height;
        display_->setScaleX(scaleX);
        display_->setScaleY(scaleY);
        host_.debug(fmt::format("Scaling Overlay. x:{}  y:{}", scaleX, scaleY));
    }
}

void XMLOverlay::showMenu(const std::string& menuId)
{
    // Before the document is ready there is no manager, and the request is dropped, not kept for
    // later.
    if (menuManager_) {
        menuManager_->renderMenu(menuId);
    }
}

void XMLOverlay::close()
{
    if (display_->parent()) {
        display_->removeFromParent();
    }
}

void XMLOverlay::closeByUser()
{
    // Set even when the layer is already off the stage.
    closedByUser_ = true;
    close();
}

}  // namespace host
