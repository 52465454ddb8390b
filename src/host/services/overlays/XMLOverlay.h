#pragma once
/// One registered overlay: it loads its own asset pack, reads its document from it, and at each location either
/// shows its first menu on the stage or closes, as the document's `visibleOn` and `autoHide` say. Locations that
/// arrive before the document are reduced to the last one, which is checked once the document is ready. A pack,
/// document or `config` that cannot be read leaves the overlay hidden for the run, and says so once.

#include <memory>
#include <optional>
#include <string>

#include "host/core/GameConfig.h"
#include "host/services/overlays/MenuScreenManager.h"
#include "host/services/overlays/OverlayConfig.h"
#include "host/services/overlays/OverlayHost.h"

namespace host {

class XMLOverlay {
public:
    static constexpr std::string_view NOT_SET_YET = "notSetYet";
    static constexpr runtime::Size LANDSCAPE_AREA{1024, 600};
    static constexpr runtime::Size PORTRAIT_AREA{600, 1024};

    /// Builds the empty layer and queues the pack named after the overlay with `library`.
    XMLOverlay(std::string name, OverlayHost& host, MenuContext& menus, AssetLibrary& library);
    XMLOverlay(const XMLOverlay&) = delete;
    XMLOverlay& operator=(const XMLOverlay&) = delete;

    const std::string& name() const { return overlayName_; }
    void setAlign(const std::string& horizontal, const std::string& vertical);
    void checkOverlay(const std::string& location);
    /// Chooses the first menu, draws it and puts the layer on the stage.
    void setMenuLocationAndDisplay();
    void showMenu(const std::string& menuId);
    /// Takes the layer off the stage, if it is on it.
    void close();
    /// The user closed it: the two notification panels then stay away for the run.
    void closeByUser();

    bool assetsLoaded() const { return assetsLoaded_; }
    bool shown() const { return display_->onStage(); }
    const runtime::Ref<runtime::Sprite>& display() const { return display_; }
    MenuScreenManager* menuManager() const { return menuManager_.get(); }
    runtime::Size designArea() const;

private:
    void assetsReady();
    void loadFailed();
    std::string firstMenu() const;

    std::string overlayName_;
    OverlayHost& host_;
    MenuContext& menus_;
    runtime::Ref<runtime::Sprite> display_;
    runtime::Ref<runtime::Sprite> backgroundSprite_;
    runtime::Ref<MenuScreenManager> menuManager_;
    std::shared_ptr<const runtime::XmlDocument> myData_;
    std::optional<OverlayConfig> configData_;
    bool assetsLoaded_ = false;
    bool checkOverlayAfterAssetsLoaded_ = false;
    std::string currentGameLocation_{NOT_SET_YET};
    std::string xAlign_{OverlayConfig::USE_DEFAULT};
    std::string yAlign_{OverlayConfig::USE_DEFAULT};
    bool closedByUser_ = false;
};

}  // namespace host
