/*
 * Turns registered entries into overlays and routes two kinds of calls to them: locations from the
 * host, and verbs that actions dispatch by name. The verbs are registered in the constructor,
 * before any overlay exists, and a handler that reads an argument takes it by position. Each
 * overlay keeps references to this object's `host_` and `menus_`, so those members must outlive
 * the list. The list only grows: closing takes an overlay off the stage but keeps it registered
 * for later locations.
 */
#include "host/services/overlays/OverlayManager.h"

namespace host {

namespace {

// Returns a reference in both cases, so the fallback has to be static: a local string would be
// gone on return.
const std::string& argumentAt(const ActionManager::Arguments& arguments, std::size_t index)
{
    static const std::string none;
    return index < arguments.size() ? arguments[index] : none;
}

}  // namespace

// Members are initialised in the header's order, not this list's: `host_` has to come before the
// users of its trace, and `library_` and `actions_` before `menus_`, which is built from them.
OverlayManager::OverlayManager(OverlayHost host, AssetLibrary::PackReader reader, const GameConfig& config,
                               std::shared_ptr<const runtime::FontLibrary> fonts)
    : host_(std::move(host)), actions_(host_.trace),
      library_(std::move(reader), host_.trace), menus_{library_, actions_, config, std::move(fonts), host_.trace}
{
    registerVerbs();
    // Queued first, so that the face is there before any overlay's menu is drawn.
    library_.loadAssetPack(std::string(FACE_PACK), {},
                           [this] { host_.debug("The menu face's pack cannot be read: menu texts will not show"); });
}

OverlayManager::~OverlayManager()
{
    // `XMLOverlay` has no destructor that leaves the stage, so the layers come off here, while
    // `host_` still exists.
    for (const auto& overlay : overlayList_) {
        overlay->close();
    }
}

void OverlayManager::registerVerbs()
{
    actions_.registerVerb("setVar", [this](const auto& arguments) { setVar(arguments); });
    actions_.registerVerb("openApp", [this](const auto& arguments) {
        const std::string& package = argumentAt(arguments, 0);
        host_.debug("Opening app:" + package);
        if (host_.openAppPurchasePage) {
            host_.openAppPurchasePage(package);
        }
    });
    actions_.registerVerb("closeOverlay", [this](const auto& arguments) { closeOverlay(arguments); });
    actions_.registerVerb("close", [this](const auto& arguments) { closeOverlay(arguments); });
    actions_.registerVerb("rewardedVideoFail", [this](const auto&) {
        // Two things can be absent: the function itself, which would throw if called while empty,
        // and the manager it returns.
        if (auto* rewards = host_.rewards ? host_.rewards() : nullptr) {
            rewards->videoFail();
        }
    });
    actions_.registerVerb("rewardedVideoSuccess", [this](const auto&) {
        if (auto* rewards = host_.rewards ? host_.rewards() : nullptr) {
            rewards->videoSuccess();
        }
    });
}

void OverlayManager::setVar(const ActionManager::Arguments& arguments)
{
    const std::string& name = argumentAt(arguments, 0);
    // A verb with a name alone stores empty text, which `XMLOverlay::firstMenu` counts as not
    // "true".
    const std::string& value = argumentAt(arguments, 1);
    auto* store = host_.deviceStore ? host_.deviceStore() : nullptr;
    if (!store) {
        host_.debug("No device store: " + name + " is not kept");
        return;
    }
    store->data()[name] = value;
    store->flush();
}

void OverlayManager::closeOverlayNamed(std::string_view name)
{
    // Does not mark the overlay as closed by the user, so even an opt-in panel can return at its
    // next location. There is no early exit: overlays that share a name all close.
    for (const auto& overlay : overlayList_) {
        if (overlay->name() == name) {
            overlay->close();
        }
    }
}

void OverlayManager::closeOverlay(const ActionManager::Arguments& arguments)
{
    const std::string& name = argumentAt(arguments, 0);
    for (const auto& overlay : overlayList_) {
        if (overlay->name() == name) {
            overlay->closeByUser();
        }
    }
}

void OverlayManager::registerOverlay(std::string_view entry)
{
    host_.debug("registering overlay:" + std::string(entry));
    const auto fields = ActionManager::split(entry, ',');
    auto overlay = std::make_unique<XMLOverlay>(fields.front(), host_, menus_, library_);
    // The entry gives the vertical word first, `setAlign` takes the horizontal one first:
    // "promo,top,left" becomes `setAlign("left", "top")`. An entry with only a name keeps
    // "useDefault" for both.
    if (fields.size() > 1) {
        overlay->setAlign(fields.size() > 2 ? fields[2] : "", fields[1]);
    }
    // The list holds pointers, so its growth does not move an overlay whose load callbacks hold
    // its address.
    overlayList_.push_back(std::move(overlay));
}

void OverlayManager::checkOverlaysWithGameLocation(std::string_view location)
{
    const std::string where(location);
    host_.debug("Check overlay with location of:" + where);
    // A verb may register or close overlays meanwhile: walk the list as it stands now, by index.
    const std::size_t count = overlayList_.size();
    // `count` is fixed before the walk: if the first of three overlays causes a fourth to be
    // registered, only indices 0 to 2 get this location. The second test covers a list that became
    // shorter.
    for (std::size_t index = 0; index < count && index < overlayList_.size(); ++index) {
        overlayList_[index]->checkOverlay(where);
    }
}

}  // namespace host
