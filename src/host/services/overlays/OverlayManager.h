#pragma once
/// The host's overlays: it registers one `XMLOverlay` per entry of setting `ovr`, hands every location to each
/// of them in registration order, and carries out the overlay verbs of their actions (setting a store variable,
/// opening a store page, closing an overlay, ending a test video). It owns the asset pack library and the action
/// dispatcher that the overlays share, and loads the pack of the menu face before any overlay's.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/IHostServices.h"
#include "host/services/overlays/XMLOverlay.h"

namespace host {

class OverlayManager : public IOverlayManager {
public:
    /// The pack that makes the menus' face available.
    static constexpr std::string_view FACE_PACK = "overlayFonts";

    OverlayManager(OverlayHost host, AssetLibrary::PackReader reader, const GameConfig& config,
                   std::shared_ptr<const runtime::FontLibrary> fonts);
    ~OverlayManager() override;

    void registerOverlay(std::string_view entry) override;
    void checkOverlaysWithGameLocation(std::string_view location) override;
    void onActivate() override {}
    void closeOverlayNamed(std::string_view name) override;

    /// The dispatcher, for services that register verbs of their own (the quick launcher's).
    ActionManager& actions() { return actions_; }
    AssetLibrary& assets() { return library_; }
    const std::vector<std::unique_ptr<XMLOverlay>>& overlays() const { return overlayList_; }

private:
    void registerVerbs();
    void setVar(const ActionManager::Arguments& arguments);
    void closeOverlay(const ActionManager::Arguments& arguments);

    OverlayHost host_;
    ActionManager actions_;
    AssetLibrary library_;
    MenuContext menus_;
    std::vector<std::unique_ptr<XMLOverlay>> overlayList_;
};

}  // namespace host
